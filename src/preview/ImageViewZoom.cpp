// Zoom, slider and panning of the image view. The scale always stays within
// [minZoom, maxZoom]; the point under the anchor stays where it is.
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>

#include "preview/ImageCanvas.h"
#include "preview/ImageView.h"

namespace {

// Turns button, slider, wheel and mouse input into a scale and a scroll position for the image.
// Manual zooming clears _fitToWindow and goes through setZoom, which moves the scroll bars to hold
// the anchor; fitting goes straight to applyZoom, which works the scale out from the viewport. The
// flag has to be cleared first, because applyZoom overwrites _zoom while it is set. Slider, label
// and cursor then follow _zoom.
constexpr double zoomStep = 1.15;
// The reciprocal of zoomStep, so a step in and a step out cancel unless a limit cuts one short.
constexpr double zoomOutStep = 0.8695652173913044;

// The tolerance is relative, so rounding left by repeated steps does not count as a new scale.
bool nearlyEqual(double a, double b) { return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b)); }

}  // namespace

void ImageView::applyZoom() {
  if (_pixmap.isNull()) return;
  if (_fitToWindow) {
    const QSize viewport = _scrollArea->viewport()->size();
    double scale = 1.0;
    // A viewport under 2 pixels either way keeps scale 1. Otherwise the tighter side decides: 2000
    // × 1500 in 800 × 600 gives 0.4, while 10 × 10 gives 60, which is cut to 8.
    if (viewport.width() >= 2 && viewport.height() >= 2)
      scale = std::min(double(viewport.width()) / _pixmap.width(), double(viewport.height()) / _pixmap.height());
    _zoom = std::clamp(scale, minZoom, maxZoom);
  }
  _imageLabel->showImage(&_pixmap, _zoom);
  updateZoomUi();
  updatePanCursor();
}

void ImageView::setZoom(double scale, const QPoint* anchor) {
  if (_pixmap.isNull()) return;
  scale = std::clamp(scale, minZoom, maxZoom);
  // A step beyond a limit clamps back to the current scale, so the scroll position stays
  // untouched.
  if (nearlyEqual(scale, _zoom)) {
    updateZoomUi();
    updatePanCursor();
    return;
  }
  const QPoint point = anchor ? *anchor
                              : QPoint(_scrollArea->viewport()->width() / 2, _scrollArea->viewport()->height() / 2);
  // Read before applyZoom resizes the canvas, which can change the bars' ranges and values.
  const int h = _scrollArea->horizontalScrollBar()->value();
  const int v = _scrollArea->verticalScrollBar()->value();
  const double ratio = scale / _zoom;
  _zoom = scale;
  applyZoom();
  // From 1.0 to 1.15 with h at 300 and the anchor at 120, this gives 1.15 × 420 − 120 = 363. It
  // follows applyZoom because the bar cuts the value to its current range.
  _scrollArea->horizontalScrollBar()->setValue(int(std::lround(ratio * (h + point.x()) - point.x())));
  _scrollArea->verticalScrollBar()->setValue(int(std::lround(ratio * (v + point.y()) - point.y())));
}

void ImageView::onZoomIn() {
  _fitToWindow = false;
  setZoom(_zoom * zoomStep, nullptr);
}

void ImageView::onZoomOut() {
  _fitToWindow = false;
  setZoom(_zoom * zoomOutStep, nullptr);
}

void ImageView::onZoomFit() {
  _fitToWindow = true;
  applyZoom();
}

void ImageView::onZoomActual() {
  _fitToWindow = false;
  setZoom(1.0, nullptr);
}

void ImageView::onZoomSliderChanged(int value) {
  if (_updatingSlider || _pixmap.isNull()) return;
  _fitToWindow = false;
  const double t = std::clamp(value / 1000.0, 0.0, 1.0);
  // The slider is logarithmic, so equal distances multiply the scale equally: 0 gives 0.05, 500
  // about 0.63, 1000 gives 8. The 160 is maxZoom / minZoom and must change with them.
  setZoom(minZoom * std::pow(160.0, t), nullptr);
}

void ImageView::updateZoomUi() {
  const bool shown = !_pixmap.isNull();
  _zoomLabel->setText(shown ? QStringLiteral("%1%").arg(std::lround(_zoom * 100)) : QString());
  // Moving the slider here would call onZoomSliderChanged, ending fit mode and rounding the scale
  // to a slider position: 1.0 maps to 590, which maps back to about 0.9986.
  _updatingSlider = true;
  int value = 0;
  if (shown) {
    const double zoom = std::clamp(_zoom, minZoom, maxZoom);
    value = int(std::clamp<long>(std::lround(1000.0 * std::log(zoom / minZoom) / std::log(160.0)), 0, 1000));
  }
  _zoomSlider->setValue(value);
  _updatingSlider = false;
  _zoomSlider->setEnabled(shown);
}

bool ImageView::canPan() const {
  if (_pixmap.isNull()) return false;
  const QSize viewport = _scrollArea->viewport()->size();
  return _imageLabel->width() > viewport.width() || _imageLabel->height() > viewport.height();
}

void ImageView::updatePanCursor() {
  // During a drag the closed hand stays until the release.
  if (_dragging || !_scrollArea) return;
  if (canPan())
    _scrollArea->viewport()->setCursor(Qt::OpenHandCursor);
  else
    _scrollArea->viewport()->unsetCursor();
}

bool ImageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == _zoomLabel) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      onZoomActual();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (!_scrollArea || watched != _scrollArea->viewport()) return QDialog::eventFilter(watched, event);

  QWidget* viewport = _scrollArea->viewport();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton && canPan()) {
        _dragging = true;
        _dragLast = mouse->position().toPoint();
        viewport->setCursor(Qt::ClosedHandCursor);
        return true;
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint position = mouse->position().toPoint();
      if (_dragging) {
        QScrollBar* h = _scrollArea->horizontalScrollBar();
        QScrollBar* v = _scrollArea->verticalScrollBar();
        // The content follows the pointer: moving from 200 to 150 scrolls right by 50.
        h->setValue(h->value() - (position.x() - _dragLast.x()));
        v->setValue(v->value() - (position.y() - _dragLast.y()));
        _dragLast = position;
        return true;
      }
      if (canPan())
        viewport->setCursor(Qt::OpenHandCursor);
      else
        viewport->unsetCursor();
      break;
    }
    case QEvent::MouseButtonRelease:
      if (_dragging) {
        _dragging = false;
        updatePanCursor();
        return true;
      }
      break;
    case QEvent::Leave:
      if (!_dragging) viewport->unsetCursor();
      break;
    // A message fills the viewport, and the notice sits over it. The viewport
    // takes its size only after the window's own resize on the first show, so
    // the window's size is no guide.
    case QEvent::Resize:
      if (_pixmap.isNull()) _imageLabel->resize(viewport->size());
      placeNotice();
      break;
    case QEvent::ContextMenu: {
      // The scroll area would take the viewport's menu request as its own and
      // drop it: the image and the empty area around it both show the menu.
      auto* menu = static_cast<QContextMenuEvent*>(event);
      showContextMenu(menu->globalPos());
      return true;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      const int delta = wheel->angleDelta().y();
      if (delta != 0) {
        _fitToWindow = false;
        const QPoint anchor = wheel->position().toPoint();
        setZoom(_zoom * (delta > 0 ? zoomStep : zoomOutStep), &anchor);
      }
      // Consumed even without a vertical delta, so the scroll area does not scroll on the wheel.
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}
