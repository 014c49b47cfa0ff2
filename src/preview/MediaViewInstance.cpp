// The media window's single instance. Rule: the pointer is cleared by the
// window's own destroyed signal, so it never outlives the window.
#include "preview/MediaViewInstance.h"

#include "preview/MediaView.h"

MediaView* mediaViewInstance = nullptr;

QWidget* openMediaPreview(quint64 nodeId, PreviewSession* previewSession) {
  if (mediaViewInstance) {
    mediaViewInstance->openMedia(nodeId, previewSession);
    return nullptr;
  }
  mediaViewInstance = new MediaView(nodeId, previewSession, nullptr);
  QObject::connect(mediaViewInstance, &QObject::destroyed, mediaViewInstance, [] { mediaViewInstance = nullptr; });
  return mediaViewInstance;
}
