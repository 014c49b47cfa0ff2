// Operating the media window: the eight shortcuts, seeking and volume by keys,
// the wheel over any part of the window, single clicks (play/pause, 250 ms after
// the release) and double clicks (full screen) on the picture, and the pointer
// activity that wakes the floating tool bar. Rule: the wheel only ever changes
// the volume, and a double click never touches playback.
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVideoWidget>
#include <QWheelEvent>
#include <QWindow>

#include "preview/ClickSlider.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaView.h"
#include "preview/MediaViewRules.h"

// Keys, wheel and mouse all end in a few shared steps: seekBy for the position, changeVolumeBy for
// the volume, toggleFullScreen and the click timer for the rest. Keys arrive through QShortcut
// objects, while eventFilter sees events of the watched widgets before they do and returns true
// for those it uses up. Seeking, volume and pointer movement also call wakeControls, which does
// nothing outside full screen.
void MediaView::buildShortcuts() {
  const auto add = [this](const QKeySequence& key, auto slot) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
    _shortcuts.append(shortcut);
  };
  add(QKeySequence(Qt::Key_Space), [this] { onPlayPause(); });
  add(QKeySequence(Qt::Key_Escape), [this] {
    if (_fullScreen)
      showNormal();
    else
      close();
  });
  // The step is worked out at each press, so it follows the file loaded at that moment.
  add(QKeySequence(Qt::Key_Left), [this] { seekBy(-mediaSeekStepMs(_player->hasVideo(), _durationMs)); });
  add(QKeySequence(Qt::Key_Right), [this] { seekBy(mediaSeekStepMs(_player->hasVideo(), _durationMs)); });
  add(QKeySequence(Qt::Key_Up), [this] { changeVolumeBy(5); });
  add(QKeySequence(Qt::Key_Down), [this] { changeVolumeBy(-5); });
  add(QKeySequence(Qt::Key_M), [this] { _muteButton->toggle(); });
  add(QKeySequence(Qt::Key_F), [this] { toggleFullScreen(); });
}

void MediaView::seekBy(qint64 milliseconds) {
  if (!_player->isSeekable()) return;
  // Held within the file: 3000 ms into it, a step of -5000 gives 0, not -2000. The label comes
  // after the seek because it shows the pending target that seekPlayer may set.
  seekPlayer(qBound<qint64>(0, _player->position() + milliseconds, _durationMs));
  updateTimeLabel();
  wakeControls();
}

void MediaView::changeVolumeBy(int step) {
  // The slider holds the volume, so keys and wheel start from the same value; 98 plus 5 stops at
  // 100.
  _volumeSlider->setValue(qBound(0, _volumeSlider->value() + step, 100));
  wakeControls();
}

bool MediaView::isPictureWidget(QObject* watched) const {
  return watched == _videoWidget || watched == _audioPage || watched == _audioPage->infoPanel();
}

bool MediaView::isToolbarWidget(QObject* watched) const {
  if (watched == _toolbar) return true;
  // Walks up the parents, so a button or slider inside the bar counts as the bar.
  for (QObject* object = watched; object; object = object->parent())
    if (object == _toolbar) return true;
  return false;
}

void MediaView::wheelEvent(QWheelEvent* event) {
  const int steps = mediaWheelSteps(event->angleDelta().y());
  if (steps == 0) {
    QDialog::wheelEvent(event);
    return;
  }
  changeVolumeBy(steps * 5);
  event->accept();
}

bool MediaView::eventFilter(QObject* watched, QEvent* event) {
  const bool picture = isPictureWidget(watched);
  const bool toolbarPart = isToolbarWidget(watched);
  switch (event->type()) {
    case QEvent::Wheel:
      if (picture || toolbarPart || watched == _audioPage->chooser()) {
        const int steps = mediaWheelSteps(static_cast<QWheelEvent*>(event)->angleDelta().y());
        if (steps != 0) {
          changeVolumeBy(steps * 5);
          // Used up here, or a slider or the chooser under the pointer would also act on the
          // wheel.
          return true;
        }
      }
      break;
    case QEvent::MouseButtonRelease:
      if (picture) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          // A double click arrives as release, double click, release: the first release starts the
          // timer, the double click stops it and sets this flag, and the last release only clears
          // the flag.
          if (_swallowRelease)
            _swallowRelease = false;
          else
            _clickTimer->start();
        }
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (picture) {
        _swallowRelease = true;
        _clickTimer->stop();
        toggleFullScreen();
        return true;
      }
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
      if (picture || toolbarPart || watched == this) wakeControls();
      break;
    case QEvent::Leave: {
      if (watched != this && watched != _toolbar) break;
      const QPoint cursor = QCursor::pos();
      const bool insideWindow = frameGeometry().contains(cursor);
      // A floating bar's frame is already in screen coordinates; inside the layout its corner must
      // be mapped to them.
      const QRect toolbarArea = _toolbar->isWindow() ? _toolbar->frameGeometry()
                                                     : QRect(_toolbar->mapToGlobal(QPoint(0, 0)), _toolbar->size());
      const bool overToolbar = _toolbar->isVisible() && toolbarArea.contains(cursor);
      // Crossing between the window and the floating bar also sends Leave, so the countdown starts
      // only when the pointer is on neither.
      if ((watched == this && !overToolbar) || (watched == _toolbar && !insideWindow)) _hideTimer->start();
      break;
    }
    case QEvent::Show:
      // The native window exists from here on: its exposure, not the show,
      // puts the picture on screen.
      if (watched == this && windowHandle()) windowHandle()->installEventFilter(this);
      break;
    case QEvent::Expose:
      // Queued until this event is done; startPlaybackIfReady checks the exposure itself and
      // clears the pending flag, so repeated exposures start playback once.
      if (watched == windowHandle() && _autoPlayPending)
        QTimer::singleShot(0, this, &MediaView::startPlaybackIfReady);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}
