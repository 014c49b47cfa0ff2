// The image preview window: one image of the container, fitted at first, then
// zoomed (buttons, slider, keys, wheel) and panned by dragging; previous/next in its
// preview session; Copy of the full image unless it came from a vault. The window
// stops reading once the core was reset after it opened (PreviewGeneration).
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class ImageCanvas;
class PreviewSession;
class QLabel;
class QScrollArea;
class QSlider;
class QToolButton;
class QVBoxLayout;

class ImageView : public QDialog {
  Q_OBJECT
public:
  static constexpr double minZoom = 0.05;
  static constexpr double maxZoom = 8.0;

  ImageView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent = nullptr);
  ~ImageView() override;

  // For tests and the benchmark: what the window shows.
  double zoom() const { return _zoom; }
  bool fitToWindow() const { return _fitToWindow; }
  bool hasImage() const { return !_pixmap.isNull(); }
  QString message() const;
  // The line over a damaged image that could be decoded in part; empty when none.
  QString notice() const;
  QScrollArea* scrollArea() const { return _scrollArea; }
  ImageCanvas* canvas() const { return _imageLabel; }
  QSlider* zoomSlider() const { return _zoomSlider; }
  QLabel* zoomLabel() const { return _zoomLabel; }
  QToolButton* previousButton() const { return _previousButton; }
  QToolButton* nextButton() const { return _nextButton; }
  const QPixmap& pixmap() const { return _pixmap; }
  quint64 nodeId() const { return _nodeId; }
  bool canCopy() const;
  // Builds the context menu's Copy action as onContextMenu shows it.
  QAction* makeCopyAction(QObject* parent);

public slots:
  void onPreviousImage();
  void onNextImage();
  void onZoomIn();
  void onZoomOut();
  void onZoomFit();
  void onZoomActual();
  void onZoomSliderChanged(int value);
  void onCopyImage();
  void onContextMenu(const QPoint& pos);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // The Menu key: the focus is on a tool button or nowhere, so it comes up here.
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void loadImage();
  void updateTitle();
  void updateNavButtons();
  void setZoom(double scale, const QPoint* anchor);
  void applyZoom();
  void updateZoomUi();
  void updatePanCursor();
  bool canPan() const;
  void showMessage(const QString& text);
  void showContextMenu(const QPoint& globalPos);
  void placeNotice();
  void onStoreReset();

  QScrollArea* _scrollArea = nullptr;
  ImageCanvas* _imageLabel = nullptr;
  QLabel* _noticeLabel = nullptr;  // over the viewport's top; hidden unless the image is damaged
  QLabel* _zoomLabel = nullptr;
  QSlider* _zoomSlider = nullptr;
  QToolButton* _previousButton = nullptr;
  QToolButton* _nextButton = nullptr;
  quint64 _nodeId = 0;
  PreviewSession* _previewSession = nullptr;
  QVBoxLayout* _layout = nullptr;
  QPixmap _pixmap;
  double _zoom = 1.0;
  bool _fitToWindow = true;
  bool _geometryRestored = false;
  bool _updatingSlider = false;
  bool _dragging = false;
  QPoint _dragLast;
  int _generation = 0;     // the core's generation the window reads in
  bool _fromVault = false; // the shown image came from a vault: never copied
};
