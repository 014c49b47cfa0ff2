// The media window's look: tool buttons with the style's media icons tinted
// light, the drawn full-screen corners, the tool bar's dark style, and the
// round play/pause overlay that fades out over the picture. Rule: icons are
// painted in #f0f0f0 whatever the style's own colours are.
#include <QAudioOutput>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QToolButton>
#include <QVideoWidget>
#include <QLabel>

#include "preview/MediaAudioPage.h"
#include "preview/MediaView.h"

namespace {

// These two colours are written again as #f0f0f0 and #161616 in the style sheet below, so a change
// has to be made in both places.
const QColor iconColour(0xf0, 0xf0, 0xf0);
const QColor playerColour(0x16, 0x16, 0x16);  // the tool bar's background

// The first rule clears the background of the widgets inside the bar; the rule with the object
// name is more specific and so still gives the bar itself its dark colour.
constexpr const char* toolbarStyle =
    "QWidget { background: transparent; }"
    "QWidget#mediaToolbar { background: #161616; }"
    "QToolButton { background: transparent; border: none; }"
    "QLabel { background: transparent; color: #f0f0f0; }";

}  // namespace

QToolButton* MediaView::makeToolButton(int standardPixmap, const QString& toolTip) {
  auto* button = new QToolButton(_toolbar);
  button->setIcon(style()->standardIcon(QStyle::StandardPixmap(standardPixmap)));
  button->setIconSize(QSize(20, 20));
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setToolTip(toolTip);
  // Without focus a clicked button cannot take later key presses away from the window.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QIcon MediaView::tintedIcon(int standardPixmap) const {
  QPixmap pixmap = style()->standardIcon(QStyle::StandardPixmap(standardPixmap)).pixmap(32, 32, QIcon::Normal, QIcon::Off);
  if (pixmap.isNull()) return QIcon();
  QPainter painter(&pixmap);
  // SourceIn keeps the alpha of the style's icon and replaces its colour, so the fill takes the
  // shape of the sign, soft edges included.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(pixmap.rect(), iconColour);
  painter.end();
  return QIcon(pixmap);
}

QIcon MediaView::fullScreenIcon(bool fullScreen) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(iconColour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Each mark is two lines from one corner. The first set spans 5 to 26 and leaves a gap between
  // 14 and 17 on each side; in the second, spanning 9 to 22, the arms overlap (9 to 18 and 22 to
  // 13) and close into a square.
  struct Mark { QPointF corner, a, b; };
  static const Mark normal[] = {{{5, 5}, {14, 5}, {5, 14}},
                                {{26, 5}, {17, 5}, {26, 14}},
                                {{5, 26}, {14, 26}, {5, 17}},
                                {{26, 26}, {17, 26}, {26, 17}}};
  static const Mark full[] = {{{9, 9}, {18, 9}, {9, 18}},
                              {{22, 9}, {13, 9}, {22, 18}},
                              {{9, 22}, {18, 22}, {9, 13}},
                              {{22, 22}, {13, 22}, {22, 13}}};
  for (const Mark& mark : fullScreen ? full : normal) {
    painter.drawLine(mark.corner, mark.a);
    painter.drawLine(mark.corner, mark.b);
  }
  painter.end();
  return QIcon(pixmap);
}

QPixmap MediaView::osdPixmap(bool playing) {
  QPixmap pixmap(120, 120);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 150));
  painter.drawEllipse(QRectF(0, 0, 120, 120));
  painter.setBrush(Qt::white);
  if (playing) {
    // The triangle's box reaches from 44 to 88, right of the middle, because its weight lies
    // toward the left edge: the mean of its corners is at about 59, close to the circle's centre
    // at 60.
    const QPointF triangle[] = {{44, 34}, {44, 86}, {88, 60}};
    painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
  } else {
    // The bars cover 39 to 53 and 67 to 81, equally far from the centre at 60.
    painter.drawRoundedRect(QRectF(39, 38, 14, 44), 5, 5);
    painter.drawRoundedRect(QRectF(67, 38, 14, 44), 5, 5);
  }
  painter.end();
  return pixmap;
}

void MediaView::centreOsd() {
  if (!_osd || !_videoWidget) return;
  // The overlay is placed in screen coordinates, so the picture's centre is mapped to them first;
  // 60 is half the side of the 120 pixel drawing.
  const QPoint centre = _videoWidget->mapToGlobal(_videoWidget->rect().center());
  _osd->move(centre - QPoint(60, 60));
}

void MediaView::showOsd(bool playing) {
  if (!_osd || !_osdLabel || !_videoWidget) return;
  _osdLabel->setPixmap(osdPixmap(playing));
  centreOsd();
  // An earlier fade may have left the opacity at 0, so it is set back before the overlay is shown.
  _osd->setWindowOpacity(1.0);
  _osd->show();
  _osd->raise();
  // A fade still running from the last call is stopped, so each call fades from full strength
  // again.
  _osdFade->stop();
  _osdFade->setStartValue(1.0);
  _osdFade->setEndValue(0.0);
  _osdFade->start();
}

void MediaView::hideOsd() {
  if (!_osd) return;
  _osdFade->stop();
  _osd->hide();
}

void MediaView::updatePlayIcon() {
  // The icon names what a press will do: pause while playing, play when paused, stopped or without
  // a player.
  const bool playing = _player && _player->playbackState() == QMediaPlayer::PlayingState;
  _playButton->setIcon(tintedIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void MediaView::updateMuteIcon() {
  const bool muted = _audioOutput && _audioOutput->isMuted();
  _muteButton->setIcon(tintedIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
}

void MediaView::applyStyle() {
  _toolbar->setStyleSheet(QString::fromLatin1(toolbarStyle));
  // The message page and the audio page (its icon and name when no
  // visualizer is chosen) sit in the dark player as the picture does,
  // whatever the theme: the tool bar's colours, not the window's light ones.
  for (QWidget* page : {_messageLabel->parentWidget(), static_cast<QWidget*>(_audioPage)}) {
    QPalette pagePalette = page->palette();
    pagePalette.setColor(QPalette::Window, playerColour);
    pagePalette.setColor(QPalette::WindowText, iconColour);
    page->setPalette(pagePalette);
    // A child widget does not paint its palette's window colour by itself; this makes it do so.
    page->setAutoFillBackground(true);
  }
  updatePlayIcon();
  _prevButton->setIcon(tintedIcon(QStyle::SP_MediaSkipBackward));
  _nextButton->setIcon(tintedIcon(QStyle::SP_MediaSkipForward));
  updateMuteIcon();
  _fullScreenButton->setIcon(fullScreenIcon(_fullScreen));
  updateStepButtons();
}
