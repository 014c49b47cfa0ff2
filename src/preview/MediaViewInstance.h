// The one media window of the process and the dispatcher's factory for it: the
// first media file makes the window, later ones are handed to it.
#pragma once

#include <QtGlobal>

class MediaView;
class PreviewSession;
class QWidget;

extern MediaView* mediaViewInstance;

// The new window to show, or null when the existing window took the file.
QWidget* openMediaPreview(quint64 nodeId, PreviewSession* previewSession);
