// The label inside the image view's scroll area: a message, or the image at the
// view's scale. It keeps a scaled copy only while that copy is at most
// scaledCopyLimit bytes; above it, painting scales just the exposed part, so a
// high zoom of a large image never needs a copy of the whole scaled image.
#pragma once

#include <QLabel>
#include <QPixmap>

class ImageCanvas : public QLabel {
  Q_OBJECT
public:
  static constexpr qint64 scaledCopyLimit = qint64(64) * 1024 * 1024;

  explicit ImageCanvas(QWidget* parent = nullptr);

  // Shows the image at the scale (the label takes the scaled size); a null
  // pixmap shows nothing until setText.
  void showImage(const QPixmap* image, double zoom);
  void clearImage();
  bool hasImage() const { return _image != nullptr; }
  bool holdsScaledCopy() const { return !_scaled.isNull(); }
  static QSize scaledSize(QSize size, double zoom);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const QPixmap* _image = nullptr;  // the view's full-resolution pixmap
  double _zoom = 1.0;
  QPixmap _scaled;
};
