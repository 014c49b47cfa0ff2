// Construction, loading, previous/next, window events and the clipboard of the
// image view. Rule: after a store reset the window never asks the core about its
// node id again (the id may name another container's file): what is shown stays.
#include "preview/ImageView.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/CascadeWindow.h"
#include "preview/ContainerFile.h"
#include "preview/ImageCanvas.h"
#include "preview/ImageDecode.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"
#include "store/Veltra.h"

namespace {

// Renders into a transparent 20 × 20 pixmap, the same size as the icon size toolButton sets, so
// the icon is not scaled again.
QIcon svgIcon(const QString& path) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  return QIcon(pixmap);
}

QToolButton* toolButton(QWidget* parent, const QIcon& icon, const QString& toolTip) {
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  button->setIconSize(QSize(20, 20));
  button->setToolTip(toolTip);
  return button;
}

}  // namespace

// Builds all widgets first and loads last. The generation is recorded with the node id because the
// id means something only within that generation; later uses of the core for this id check it
// first.
ImageView::ImageView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent)
    : QDialog(parent), _nodeId(nodeId), _previewSession(previewSession), _generation(PreviewGeneration::current()) {
  // The session arrives without a parent, so the window adopts it here and deletes it with itself.
  if (_previewSession) _previewSession->setParent(this);
  connect(PreviewGeneration::instance(), &PreviewGeneration::storeReset, this, &ImageView::onStoreReset);

  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  updateTitle();
  resize(900, 700);

  _layout = new QVBoxLayout;
  _layout->setContentsMargins(0, 0, 0, 0);
  _layout->setSpacing(0);

  auto* toolbar = new QWidget(this);
  auto* row = new QHBoxLayout(toolbar);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(6);
  _previousButton = toolButton(toolbar, style()->standardIcon(QStyle::SP_ArrowLeft), tr("Previous file"));
  _nextButton = toolButton(toolbar, style()->standardIcon(QStyle::SP_ArrowRight), tr("Next file"));
  QToolButton* fit = toolButton(toolbar, svgIcon(":/control/zoom-fit"), tr("Fit to window"));
  _zoomLabel = new QLabel(toolbar);
  _zoomLabel->setMinimumWidth(44);
  _zoomLabel->setAlignment(Qt::AlignCenter);
  _zoomLabel->setToolTip(tr("Actual size"));
  _zoomLabel->setCursor(Qt::PointingHandCursor);
  // A plain label has no clicked signal, so its mouse events have to be caught through the
  // window's event filter.
  _zoomLabel->installEventFilter(this);
  QToolButton* zoomOut = toolButton(toolbar, svgIcon(":/control/zoom-out"), tr("Zoom out"));
  _zoomSlider = new QSlider(Qt::Horizontal, toolbar);
  _zoomSlider->setRange(0, 1000);
  _zoomSlider->setFixedWidth(160);
  _zoomSlider->setToolTip(tr("Zoom"));
  _zoomSlider->setFocusPolicy(Qt::NoFocus);
  QToolButton* zoomIn = toolButton(toolbar, svgIcon(":/control/zoom-in"), tr("Zoom in"));
  row->addWidget(_previousButton);
  row->addWidget(_nextButton);
  row->addStretch();
  row->addWidget(fit);
  row->addWidget(_zoomLabel);
  row->addWidget(zoomOut);
  row->addWidget(_zoomSlider);
  row->addWidget(zoomIn);

  connect(_previousButton, &QToolButton::clicked, this, &ImageView::onPreviousImage);
  connect(_nextButton, &QToolButton::clicked, this, &ImageView::onNextImage);
  connect(fit, &QToolButton::clicked, this, &ImageView::onZoomFit);
  connect(zoomOut, &QToolButton::clicked, this, &ImageView::onZoomOut);
  connect(zoomIn, &QToolButton::clicked, this, &ImageView::onZoomIn);
  connect(_zoomSlider, &QSlider::valueChanged, this, &ImageView::onZoomSliderChanged);

  // One table for the slots that take no arguments. The shortcuts belong to the window, so they
  // work whichever child has the focus, and they call the slots directly, past the enabled state
  // of the buttons and of the menu's Copy action. Each slot must therefore check its own
  // conditions, as onPreviousImage and onCopyImage do.
  const std::pair<QKeySequence, void (ImageView::*)()> shortcuts[] = {
      {QKeySequence::ZoomIn, &ImageView::onZoomIn},
      {QKeySequence::ZoomOut, &ImageView::onZoomOut},
      {QKeySequence(Qt::CTRL | Qt::Key_0), &ImageView::onZoomFit},
      {QKeySequence(Qt::CTRL | Qt::Key_1), &ImageView::onZoomActual},
      {QKeySequence(Qt::Key_Left), &ImageView::onPreviousImage},
      {QKeySequence(Qt::Key_Right), &ImageView::onNextImage},
      {QKeySequence::Copy, &ImageView::onCopyImage},
  };
  for (const auto& [keys, slot] : shortcuts) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, slot);
  }

  _scrollArea = new QScrollArea(this);
  // The canvas sets its own size, the scaled image or the whole viewport for a message. A
  // resizable area would stretch it to the viewport and undo the zoom.
  _scrollArea->setWidgetResizable(false);
  _scrollArea->setAlignment(Qt::AlignCenter);
  _scrollArea->setFrameShape(QFrame::NoFrame);
  _scrollArea->setFocusPolicy(Qt::NoFocus);
  _scrollArea->viewport()->installEventFilter(this);
  // With tracking on, moves arrive without a pressed button too, so the cursor can follow the
  // mouse while it only hovers.
  _scrollArea->viewport()->setAttribute(Qt::WA_MouseTracking);
  _imageLabel = new ImageCanvas;
  _imageLabel->setAlignment(Qt::AlignCenter);
  _imageLabel->setMinimumSize(1, 1);
  _imageLabel->setBackgroundRole(QPalette::Base);
  _imageLabel->setAutoFillBackground(true);
  _imageLabel->setTextFormat(Qt::PlainText);
  // Every mouse event goes to the viewport: moving onto the image must not count
  // as leaving the viewport, which would drop the pan cursor.
  _imageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The scroll area takes ownership of the canvas, which was created without a parent.
  _scrollArea->setWidget(_imageLabel);

  // A child of the scroll area, not of the image: it stays in place while the
  // image scrolls, and lets the mouse through to the viewport below it.
  _noticeLabel = new QLabel(_scrollArea);
  _noticeLabel->setTextFormat(Qt::PlainText);
  _noticeLabel->setText(tr("This image is damaged: only part of it could be shown."));
  _noticeLabel->setAlignment(Qt::AlignCenter);
  _noticeLabel->setMargin(6);
  _noticeLabel->setFrameShape(QFrame::StyledPanel);
  _noticeLabel->setAutoFillBackground(true);
  _noticeLabel->setBackgroundRole(QPalette::Window);
  _noticeLabel->setForegroundRole(QPalette::WindowText);
  _noticeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  _noticeLabel->hide();

  _layout->addWidget(_scrollArea, 1);
  _layout->addWidget(toolbar, 0);
  setLayout(_layout);

  _imageLabel->setContextMenuPolicy(Qt::CustomContextMenu);
  _scrollArea->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(_imageLabel, &QWidget::customContextMenuRequested, this, &ImageView::onContextMenu);
  connect(_scrollArea->viewport(), &QWidget::customContextMenuRequested, this, &ImageView::onContextMenu);

  // Must follow the set-up above: loading writes to the canvas, the notice and the zoom controls,
  // even when it ends in a message.
  loadImage();
  updateNavButtons();
}

// Saves here as well as in hideEvent, because a window destroyed while still visible is hidden by
// the base destructor, when this class's hideEvent can no longer run.
ImageView::~ImageView() {
  if (appSettings) appSettings->saveGeometry(this);
}

QString ImageView::message() const { return _pixmap.isNull() ? _imageLabel->text() : QString(); }

// Asks isHidden, not isVisible: a notice that was switched on counts even while the window itself
// has not been shown yet.
QString ImageView::notice() const { return _noticeLabel->isHidden() ? QString() : _noticeLabel->text(); }

// Centres the notice 8 pixels below the viewport's top edge, in the scroll area's coordinates. In
// a viewport 900 wide, a hint of 400 starts at 250; in one 200 wide it is cut to 184 and starts at
// 8. Does nothing while the notice is hidden, so it has to be made visible before this is called.
void ImageView::placeNotice() {
  if (_noticeLabel->isHidden()) return;
  const QRect area = _scrollArea->viewport()->geometry();
  const QSize hint = _noticeLabel->sizeHint();
  const int width = qMin(hint.width(), qMax(1, area.width() - 16));
  _noticeLabel->setGeometry(area.x() + (area.width() - width) / 2, area.y() + 8, width, hint.height());
  _noticeLabel->raise();
}

// The image has to be cleared first, since the canvas paints its text only while it holds no
// image. Filling the viewport then centres the message in it.
void ImageView::showMessage(const QString& text) {
  _imageLabel->clearImage();
  _imageLabel->setText(text);
  _imageLabel->resize(_scrollArea->viewport()->size());
}

// Drops the old picture before anything can fail, so a failed load never leaves the previous file
// on show. Each path then ends in one of two ways: a message followed by updateZoomUi, or a pixmap
// followed by applyZoom, which gives the canvas its size.
void ImageView::loadImage() {
  _pixmap = QPixmap();
  _imageLabel->clearImage();
  _noticeLabel->hide();
  const bool current = PreviewGeneration::isCurrent(_generation);
  if (_nodeId == 0 || !current || !stowCore) {
    showMessage(tr("File is not available."));
    updateZoomUi();
    return;
  }
  // A read that fails says why, as the text preview does (a container deleted
  // meanwhile is missing, not unreadable).
  const quint64 mark = stowCore->logMark();
  const auto unreadable = [mark] {
    const QString reason = stowCore->readFailureReason(mark);
    return reason.isEmpty() ? tr("File could not be read.") : tr("File could not be read.") + QLatin1Char('\n') + reason;
  };
  const qint64 size = qint64(stowCore->nodeInfo(_nodeId).size);
  ContainerFile file(_nodeId, size);
  if (!file.open(QIODevice::ReadOnly)) {
    // A stale file is told apart first: its node is gone, so there is no read failure to explain.
    showMessage(file.stale() ? tr("File is not available.") : unreadable());
  } else if (file.size() == 0) {
    showMessage(tr("File is empty."));
  } else {
    DecodedImage decoded = decodeImage(&file);
    if (decoded.image.isNull()) {
      // Only a real read failure gets the logged reason. A file that went stale during decoding,
      // or data that does not decode, keeps the decoder's own message.
      showMessage(decoded.readFailed && !file.stale() ? unreadable() : decoded.error);
    } else {
      // Remembered with the picture: after a store reset the core may have another container open,
      // and canCopy must still refuse a picture that came from a vault.
      _fromVault = stowCore->isVault();
      _pixmap = QPixmap::fromImage(std::move(decoded.image));
      _fitToWindow = true;
      applyZoom();
      // Visibility comes before placing, because placeNotice skips a hidden notice.
      _noticeLabel->setVisible(decoded.damaged);
      placeNotice();
      return;
    }
  }
  updateZoomUi();
}

// The core is asked for the name only while the generation is current. Otherwise the name stays
// empty, and the title falls back to the general one.
void ImageView::updateTitle() {
  const QString name = stowCore && PreviewGeneration::isCurrent(_generation) ? stowCore->fileName(_nodeId) : QString();
  setWindowTitle(name.isEmpty() ? tr("Image viewer") : visibleName(name));
  if (fileIconProvider) setWindowIcon(fileIconProvider->fileIcon(QFileInfo(name)));
}

// Both buttons are off for a session of one file, without a session, or once the generation has
// passed. On the first of three files, only the next button is on.
void ImageView::updateNavButtons() {
  const bool stepping = _previewSession && _previewSession->count() > 1 && PreviewGeneration::isCurrent(_generation);
  _previousButton->setEnabled(stepping && _previewSession->hasPrevious());
  _nextButton->setEnabled(stepping && _previewSession->hasNext());
}

// Only the buttons are looked at again; the picture and title stay as they were.
void ImageView::onStoreReset() { updateNavButtons(); }

void ImageView::onPreviousImage() {
  // The call to previous() moves the session, so it stands last: with an outdated generation the
  // position must not change. When there is no earlier file it returns false and the view stays as
  // it is.
  if (!_previewSession || !PreviewGeneration::isCurrent(_generation) || !_previewSession->previous()) return;
  _nodeId = _previewSession->currentId();
  updateTitle();
  // Set before loading, so that fit mode is also on when the file ends in a message and no image
  // resets it.
  _fitToWindow = true;
  loadImage();
  updateNavButtons();
}

void ImageView::onNextImage() {
  // As in onPreviousImage, next() moves the session and so is called only after the other checks
  // have passed.
  if (!_previewSession || !PreviewGeneration::isCurrent(_generation) || !_previewSession->next()) return;
  _nodeId = _previewSession->currentId();
  updateTitle();
  _fitToWindow = true;
  loadImage();
  updateNavButtons();
}

// Two separate bars: the picture was loaded from a vault, whatever is open now, or the container
// still current is a vault at this moment. The core is consulted only in the current generation.
bool ImageView::canCopy() const {
  if (_pixmap.isNull() || _fromVault) return false;
  return !(PreviewGeneration::isCurrent(_generation) && stowCore && stowCore->isVault());
}

QAction* ImageView::makeCopyAction(QObject* parent) {
  auto* copy = new QAction(tr("Copy"), parent);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(canCopy());
  // The explanation is for a picture that may not be copied. With no picture at all, the action is
  // simply disabled.
  if (!_pixmap.isNull() && !canCopy())
    copy->setToolTip(tr("The stowbox is a vault: its contents cannot be copied to the clipboard."));
  connect(copy, &QAction::triggered, this, &ImageView::onCopyImage);
  return copy;
}

void ImageView::onContextMenu(const QPoint&) { showContextMenu(QCursor::pos()); }

// Not exec(): its event loop would let a close from outside (a taskbar, a
// session manager) delete this window, and the menu with it, under the call.
// As the window's child the open menu goes with the window.
void ImageView::showContextMenu(const QPoint& globalPos) {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Menus do not show the tooltips of their actions by default, and the reason for a disabled Copy
  // is given only there.
  menu->setToolTipsVisible(true);
  // Made anew for each menu, so its enabled state is that of the moment of opening; the menu owns
  // it and takes it along when it closes.
  menu->addAction(makeCopyAction(menu));
  menu->popup(globalPos);
}

void ImageView::contextMenuEvent(QContextMenuEvent* event) {
  // Only a request from the keyboard is answered here. The mouse pointer may then be anywhere, so
  // the menu opens at the centre of the viewport instead of at the cursor.
  if (event->reason() != QContextMenuEvent::Keyboard) {
    QDialog::contextMenuEvent(event);
    return;
  }
  QWidget* viewport = _scrollArea->viewport();
  showContextMenu(viewport->mapToGlobal(viewport->rect().center()));
}

void ImageView::onCopyImage() {
  // Checked again, because the shortcut comes here without the menu action, and the state may have
  // changed while a menu was open. What is copied is the full pixmap, not the scaled view.
  if (!canCopy()) return;
  QGuiApplication::clipboard()->setPixmap(_pixmap, QClipboard::Clipboard);
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // In fit mode the scale follows the window. Otherwise it stays, and only whether there is
  // anything to pan may have changed.
  if (_fitToWindow)
    applyZoom();
  else
    updatePanCursor();
  placeNotice();
}

void ImageView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The saved geometry is applied on the first show only, so hiding and showing again keeps the
  // user's placement. Cascading comes after it, since restoring would overwrite the shifted
  // position.
  if (!_geometryRestored) {
    if (appSettings) appSettings->restoreGeometry(this);
    _geometryRestored = true;
    cascadeWindow(this);
  }
  // The load in the constructor ran before the window had its final size, so the zoom is worked
  // out again for the viewport as shown.
  applyZoom();
}

void ImageView::hideEvent(QHideEvent* event) {
  // Saved on each hide, before the base class handles the event, so closing the window keeps its
  // place even if the object lives on.
  if (appSettings) appSettings->saveGeometry(this);
  QDialog::hideEvent(event);
}
