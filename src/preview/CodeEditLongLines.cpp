// Lines of the file longer than one piece are held as several blocks of the
// document. The toolkit lays out a block in one go and measures it in 26.6 fixed
// point, so a block of millions of characters freezes the window when it wraps
// and overflows its width (no horizontal scroll bar, a caret it cannot scroll to).
// Rule: a piece block carries on the line before it; the gutter numbers file
// lines and a copy joins the pieces again, so only the rows show the split.
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>

#include "preview/CodeEdit.h"

namespace {

// The end of the piece that starts at from: after the last blank of the piece's
// final quarter when there is one, so that words stay whole, and never between
// the two halves of a surrogate pair.
qsizetype pieceEnd(const QString& text, qsizetype from, qsizetype lineEnd) {
  const qsizetype longest = CodeEdit::longLinePiece;
  if (lineEnd - from <= longest) return lineEnd;
  const qsizetype end = from + longest;
  for (qsizetype at = end; at > end - longest / 4; --at) {
    const QChar before = text.at(at - 1);
    if (before == u' ' || before == u'\t') return at;
  }
  return text.at(end).isLowSurrogate() ? end - 1 : end;
}

bool hasLongLine(const QString& text) {
  qsizetype lineStart = 0;
  while (lineStart <= text.size()) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    if (lineEnd - lineStart > CodeEdit::longLinePiece) return true;
    lineStart = lineEnd + 1;
  }
  return false;
}

}  // namespace

void CodeEdit::setPlainText(const QString& text) {
  _continuations.clear();
  if (!hasLongLine(text)) {
    QPlainTextEdit::setPlainText(text);
    return;
  }
  std::vector<int> continuations;
  QString pieces;
  pieces.reserve(text.size() + text.size() / longLinePiece + 1);
  int block = 0;
  qsizetype lineStart = 0;
  while (lineStart <= text.size()) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    qsizetype from = lineStart;
    for (;;) {
      const qsizetype end = pieceEnd(text, from, lineEnd);
      pieces.append(QStringView(text).mid(from, end - from));
      from = end;
      if (from >= lineEnd) break;
      pieces.append(u'\n');
      continuations.push_back(++block);
    }
    if (lineEnd >= text.size()) break;
    pieces.append(u'\n');
    ++block;
    lineStart = lineEnd + 1;
  }
  QPlainTextEdit::setPlainText(pieces);
  // Set after the text: a change of the block count clears it.
  _continuations = std::move(continuations);
  updateLineNumberAreaWidth();
}

bool CodeEdit::continuesLine(int blockNumber) const {
  return std::binary_search(_continuations.begin(), _continuations.end(), blockNumber);
}

int CodeEdit::lineNumber(int blockNumber) const {
  if (blockNumber < 0) return 0;
  const auto after = std::upper_bound(_continuations.begin(), _continuations.end(), blockNumber);
  return blockNumber + 1 - int(after - _continuations.begin());
}

QMimeData* CodeEdit::createMimeDataFromSelection() const {
  if (_continuations.empty()) return QPlainTextEdit::createMimeDataFromSelection();
  const QTextCursor cursor = textCursor();
  QString text = cursor.selectedText();
  int block = document()->findBlock(cursor.selectionStart()).blockNumber();
  qsizetype out = 0;
  for (qsizetype in = 0; in < text.size(); ++in) {
    QChar c = text.at(in);
    if (c == QChar::ParagraphSeparator) {
      if (continuesLine(++block)) continue;
      c = u'\n';
    }
    text[out++] = c;
  }
  text.truncate(out);
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}
