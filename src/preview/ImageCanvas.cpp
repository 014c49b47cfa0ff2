// Painting of the image view. The exposed rectangle is mapped back to the source
// pixels and drawn with smooth filtering, so one repaint costs the viewport's
// size, not the image's.
#include "preview/ImageCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

ImageCanvas::ImageCanvas(QWidget* parent) : QLabel(parent) {}

// Rounds each side to the nearest pixel but never below 1, so a 3000 × 2 strip at 0.1 becomes 300
// × 1 instead of having no height.
QSize ImageCanvas::scaledSize(QSize size, double zoom) {
  return QSize(qMax<long>(1, std::lround(size.width() * zoom)), qMax<long>(1, std::lround(size.height() * zoom)));
}

// Keeps the caller's pointer, not a copy: the pixmap must stay alive until clearImage or the next
// call.
void ImageCanvas::showImage(const QPixmap* image, double zoom) {
  _image = image && !image->isNull() ? image : nullptr;
  _zoom = zoom;
  _scaled = QPixmap();
  if (!_image) return;
  QLabel::clear();
  const QSize target = scaledSize(_image->size(), zoom);
  // Counted at four bytes a pixel in 64 bits: 4096 × 4096 is exactly the limit and still gets a
  // copy.
  if (qint64(target.width()) * target.height() * 4 <= scaledCopyLimit) {
    _scaled = target == _image->size() ? *_image
                                       : _image->scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  resize(target);
  update();
}

void ImageCanvas::clearImage() {
  _image = nullptr;
  _scaled = QPixmap();
}

void ImageCanvas::paintEvent(QPaintEvent* event) {
  if (!_image) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QRect exposed = event->rect();
  painter.fillRect(exposed, palette().color(backgroundRole()));
  if (!_scaled.isNull()) {
    painter.drawPixmap(exposed.topLeft(), _scaled, exposed);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The scale comes from the label's real, rounded size. At 4000 wide for a 1000 pixel image it is
  // 4, so an exposed x of 500 reads from source x 125.
  const double scaleX = double(width()) / _image->width();
  const double scaleY = double(height()) / _image->height();
  const QRectF source(exposed.x() / scaleX, exposed.y() / scaleY, exposed.width() / scaleX,
                      exposed.height() / scaleY);
  painter.drawPixmap(QRectF(exposed), *_image, source.intersected(QRectF(_image->rect())));
}
