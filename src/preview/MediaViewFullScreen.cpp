// Full screen: the tool bar leaves the window's layout and floats as a frameless
// tool window over the bottom of the picture, fading out with the pointer after
// 3 s without movement and coming back with movement and reactivation. Rule: the
// floating tool bar never takes the focus, and leaving full screen puts it back
// at the end of the column exactly as it was.
#include <QApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "core/AppSettings.h"
#include "preview/MediaView.h"

void MediaView::toggleFullScreen() {
  if (_fullScreen)
    showNormal();
  else
    showFullScreen();
}

void MediaView::fullScreenChanged() {
  const bool now = windowState().testFlag(Qt::WindowFullScreen);
  if (now == _fullScreen) return;
  _fullScreen = now;
  applyStyle();
  if (_fullScreen) {
    _columnLayout->removeWidget(_toolbar);
    _toolbar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus);
    _toolbar->setAttribute(Qt::WA_ShowWithoutActivating);
    _toolbar->show();
    placeToolbar();
    _toolbar->setWindowOpacity(1.0);
    _hideTimer->start();
  } else {
    _toolbarFade->stop();
    _toolbar->setParent(_stackHost, Qt::Widget);
    _toolbar->setAttribute(Qt::WA_ShowWithoutActivating, false);
    _columnLayout->addWidget(_toolbar);
    _toolbar->setWindowOpacity(1.0);
    _toolbar->show();
    _videoWidget->setCursor(Qt::ArrowCursor);
    _hideTimer->stop();
  }
}

void MediaView::placeToolbar() {
  if (!_fullScreen) return;
  const int h = _toolbar->sizeHint().height();
  const QPoint topLeft = _stackHost->mapToGlobal(QPoint(8, _stackHost->height() - h - 8));
  _toolbar->setGeometry(topLeft.x(), topLeft.y(), _stackHost->width() - 16, h);
}

void MediaView::wakeControls() {
  if (!_fullScreen) return;
  _toolbarFade->stop();
  _toolbarFade->setStartValue(_toolbar->windowOpacity());
  _toolbarFade->setEndValue(1.0);
  _toolbarFade->start();
  _videoWidget->setCursor(Qt::ArrowCursor);
  _hideTimer->start();
}

void MediaView::hideControls() {
  if (!_fullScreen) return;
  _toolbarFade->stop();
  _toolbarFade->setStartValue(_toolbar->windowOpacity());
  _toolbarFade->setEndValue(0.0);
  _toolbarFade->start();
  _videoWidget->setCursor(Qt::BlankCursor);
}

void MediaView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    fullScreenChanged();
  } else if (event->type() == QEvent::ActivationChange) {
    // The floating tool bar and the overlay are windows of our own: a platform
    // that activates them anyway has not taken the window away from the user.
    const QWidget* active = QApplication::activeWindow();
    const bool ours = isActiveWindow() || (active && (active == _toolbar || active == _osd));
    if (!ours) _osd->hide();
    if (_fullScreen) {
      if (ours) {
        placeToolbar();
        _toolbar->show();
      } else {
        _toolbar->hide();
      }
    }
  }
}

void MediaView::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  placeToolbar();
}

void MediaView::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeToolbar();
  placeVisualizerCombo();
  if (_osd->isVisible()) centreOsd();
}

void MediaView::showEvent(QShowEvent* event) {
  if (!_geometryRestored) {
    _geometryRestored = true;
    if (appSettings) appSettings->restoreGeometry(this);
  }
  QDialog::showEvent(event);
  placeToolbar();
  if (_fullScreen) _toolbar->show();
  startPlaybackIfReady();
}

void MediaView::hideEvent(QHideEvent* event) {
  if (appSettings) appSettings->saveGeometry(this);
  if (_fullScreen) _toolbar->hide();
  QDialog::hideEvent(event);
}
