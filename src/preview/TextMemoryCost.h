// What opening a text in the text view costs in memory, estimated from what drives
// it: its bytes (the decoded text and the document's copy of it, side by side while
// the document fills) and its lines (the document's records of each block). Rule:
// the large-file question and the view's refusal ask this one estimate, so the
// memory the question names is the memory the view allows for.
#pragma once

#include <QtGlobal>

// Peak memory of opening a text, as bench/textview_bench measures it on a text of
// short lines, one of long lines and one of a single line: the window itself, per
// byte, per block of the document, and per byte again for the copy that cuts
// lines longer than a piece into blocks (CodeEdit::setPlainText).
constexpr quint64 textCostBase = 18 * 1024 * 1024;
constexpr quint64 textCostPerByte = 4;
constexpr quint64 textCostPerBlock = 440;
constexpr quint64 textCostPerPiecedByte = 2;

// `blocks`: the lines, a line longer than a piece counted once per piece;
// `pieced`: some line is longer than a piece.
quint64 textMemoryCost(quint64 bytes, quint64 blocks, bool pieced = false);
// The memory opening the stored file of `size` bytes costs. Its lines are counted
// whole in a small file, in a large one from samples at its start, middle and end
// (reading it all would cost the time the question is there to spare).
quint64 textOpenCost(quint64 nodeId, quint64 size);
