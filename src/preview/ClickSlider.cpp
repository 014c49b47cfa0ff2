// Click-to-jump: the value comes from the groove and handle rectangles of the
// style, so it matches where the handle is drawn in every style.
#include "preview/ClickSlider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

// Turns a left press anywhere on the slider into a jump to that point and then a drag. A press
// sets the drag flag and the value, moves follow the pointer while the flag is set, and the left
// release clears it; other mouse events go to the base class. Press and move share one conversion
// from pixels to values.
ClickSlider::ClickSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

// The pointer marks the handle's centre, so half its width comes off. With a 210 px groove at 0, a
// 10 px handle and range 0 to 1000, x = 105 gives offset 100 of span 200, hence 500.
int ClickSlider::valueAtPosition(const QPoint& point) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  const int span = groove.width() - handle.width();
  if (span <= 0) return value();
  int offset = point.x() - handle.width() / 2 - groove.left();
  if (invertedAppearance()) offset = span - offset;
  offset = qBound(0, offset, span);
  return int(std::round(minimum() + double(maximum() - minimum()) * offset / span));
}

void ClickSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || minimum() == maximum()) {
    QSlider::mousePressEvent(event);
    return;
  }
  _dragging = true;
  // Goes down before the value changes, so slots on valueChanged already see isSliderDown() as
  // true.
  setSliderDown(true);
  setValue(valueAtPosition(event->position().toPoint()));
  event->accept();
}

void ClickSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!_dragging) {
    QSlider::mouseMoveEvent(event);
    return;
  }
  const int v = valueAtPosition(event->position().toPoint());
  setSliderPosition(v);
  // Makes the value follow the drag even when tracking is off, where setSliderPosition alone
  // leaves it unchanged.
  setValue(v);
  event->accept();
}

void ClickSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !_dragging) {
    QSlider::mouseReleaseEvent(event);
    return;
  }
  _dragging = false;
  setSliderDown(false);
  event->accept();
}
