// The media window's slider that jumps to the point pressed instead of paging,
// and follows the pointer while the left button is held. Rule: a press on a
// slider whose range is empty behaves as a plain slider press.
#pragma once

#include <QSlider>

class ClickSlider : public QSlider {
public:
  ClickSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
  // The value under a point of the slider's own coordinates.
  int valueAtPosition(const QPoint& point) const;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  bool _dragging = false;
};
