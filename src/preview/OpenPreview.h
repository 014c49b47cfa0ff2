// The entry of the file preview that the browser calls for a file item: picks the
// viewer by extension (or asks), confirms large text and image files, builds the
// preview session and opens the viewer through the factory of its kind.
#pragma once

#include <QtGlobal>

#include <functional>

#include "preview/PreviewKinds.h"

class ItemFile;
class PreviewSession;
class QWidget;

void openPreview(ItemFile* item, QWidget* parent);

// A viewer factory takes the node id and the session (ownership passes to it) and
// returns the new top-level window to show, or null when an existing window took
// the file (the one media window) or nothing could be opened.
using PreviewFactory = std::function<QWidget*(quint64 nodeId, PreviewSession* session)>;
// Replaces the factory of one kind (text, image, media); a null factory opens nothing.
void setPreviewFactory(PreviewKind kind, PreviewFactory factory);

// The large-file question, naming the memory opening the file takes; true only
// when the user answers Yes.
bool confirmLargeFile(ItemFile* item, quint64 size, quint64 memory, QWidget* parent);

// Above this many bytes a text or image preview asks first.
constexpr quint64 largePreviewThreshold = 104857600;
// The memory an image preview needs, in multiples of the file's size. A text's
// is estimated from its bytes and lines (preview/TextMemoryCost.h).
constexpr quint64 imageMemoryFactor = 2;
