// Building the media window: the three pages over the tool bar, the overlay,
// the player and its outputs, the shortcuts and the timers. Rule: every widget,
// timer and media object is a child of the window and goes with it.
#include "preview/MediaView.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "core/AppSettings.h"
#include "preview/ClickSlider.h"
#include "preview/MediaAudioPage.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/PreviewGeneration.h"
#include "preview/PreviewSession.h"

namespace {

// Builds the media window and joins its parts before any file plays. The constructor opens the
// file's device, lays out the pages, makes the player with its outputs, then the tool bar, and
// connects them once both ends exist. Player reports and tool bar actions run through the window's
// own slots, and timers drive the delayed click, the hiding of the controls and the buffer bar.
// Loading comes last, so the player's first reports find every widget and connection in place. The
// destructor undoes the tie between player and device before the child objects go.
constexpr const char* positionStyle =
    "QSlider::groove:horizontal { background: transparent; height: 5px; }"
    "QSlider::sub-page:horizontal { background: %1; height: 5px; border-radius: 2px; }"
    "QSlider::add-page:horizontal { background: transparent; }"
    "QSlider::handle:horizontal { background: #f0f0f0; width: 13px; height: 13px; margin: -4px 0; border-radius: 6px; }";
// The handle's margin follows from its size: 13 pixels on a 5 pixel groove stand out by (13 - 5) /
// 2 = 4 on each side, hence -4px. Change one and the others must follow, here and in the position
// style.
constexpr const char* volumeStyle =
    "QSlider::groove:horizontal { background: #3a3a3a; height: 5px; border-radius: 2px; }"
    "QSlider::sub-page:horizontal { background: %1; height: 5px; border-radius: 2px; }"
    "QSlider::handle:horizontal { background: #f0f0f0; width: 13px; height: 13px; margin: -4px 0; border-radius: 6px; }";
constexpr const char* bufferStyle =
    "QProgressBar { background: #3a3a3a; border: none; border-radius: 2px; }"
    "QProgressBar::chunk { background: #8a8a8a; border-radius: 2px; }";

// Without mouse tracking a widget gets move events only while a button is held. A filter sees only
// the events of the widget it is installed on, so each child needs its own call.
void trackPointer(QWidget* widget, QObject* filter) {
  widget->setMouseTracking(true);
  widget->installEventFilter(filter);
}

}  // namespace

MediaView::MediaView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent)
    : QDialog(parent), _nodeId(nodeId), _previewSession(previewSession) {
  // The window takes ownership: the session is deleted with it. Null is allowed and means there is
  // no session.
  if (_previewSession) _previewSession->setParent(this);
  // A file's first bytes wait for its whole frame to be checked and decoded:
  // begun here, that runs while the window and the player are built.
  if (_nodeId != 0) openDevice();
  // CustomizeWindowHint turns off the default title bar hints, so each wanted button has to be
  // named here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::WindowFullscreenButtonHint);
  updateTitle();
  resize(800, 560);
  _mainLayout = new QVBoxLayout(this);
  _mainLayout->setContentsMargins(0, 0, 0, 0);
  _mainLayout->setSpacing(0);

  // Read before buildToolbar(), which puts this colour in place of %1 in both slider styles; set
  // later, they would get an empty colour.
  _accent = palette().color(QPalette::Highlight).name(QColor::HexRgb);

  _stackHost = new QWidget(this);
  _columnLayout = new QVBoxLayout(_stackHost);
  _columnLayout->setContentsMargins(0, 0, 0, 0);
  _columnLayout->setSpacing(0);
  // Made without a parent: addLayout() below hands it to the column, with a stretch of 1, so the
  // pages take the height the tool bar leaves.
  _pages = new QStackedLayout;
  _pages->setContentsMargins(0, 0, 0, 0);
  _columnLayout->addLayout(_pages, 1);

  _videoWidget = new QVideoWidget(_stackHost);
  // Pages must be added in the order of the Page enum, because currentPage() returns the bare
  // index: video 0, audio 1, message 2.
  _pages->addWidget(_videoWidget);
  buildAudioPage();
  auto* messagePage = new QWidget(_stackHost);
  auto* messageLayout = new QVBoxLayout(messagePage);
  _messageLabel = new QLabel(messagePage);
  _messageLabel->setAlignment(Qt::AlignCenter);
  _messageLabel->setWordWrap(true);
  // The player's error text may hold the file name: never markup.
  _messageLabel->setTextFormat(Qt::PlainText);
  QFont messageFont = _messageLabel->font();
  messageFont.setPointSize(12);
  _messageLabel->setFont(messageFont);
  messageLayout->addStretch();
  messageLayout->addWidget(_messageLabel);
  messageLayout->addStretch();
  _pages->addWidget(messagePage);
  for (QWidget* widget : {static_cast<QWidget*>(_videoWidget), static_cast<QWidget*>(_audioPage), _audioPage->infoPanel()})
    trackPointer(widget, this);

  buildOverlay();

  _player = new QMediaPlayer(this);
  _audioOutput = new QAudioOutput(this);
  _player->setAudioOutput(_audioOutput);
  // No audio buffer output in this Qt: the audio page's own tap decodes the
  // file a second time and feeds the analyzer (buildAudioPage).
  _player->setVideoOutput(_videoWidget);

  buildToolbar(_stackHost);
  _mainLayout->addWidget(_stackHost, 1);
  _columnLayout->addWidget(_toolbar);
  // Window opacity acts only on a top-level widget, so this fade shows only while the tool bar is
  // a window of its own, not while it sits in the column.
  _toolbarFade = new QPropertyAnimation(_toolbar, "windowOpacity", this);
  _toolbarFade->setDuration(200);
  _toolbar->show();
  trackPointer(_toolbar, this);
  // The search goes through all levels but finds only what exists now; a control added to the tool
  // bar later needs its own trackPointer() call.
  for (QWidget* child : _toolbar->findChildren<QWidget*>()) trackPointer(child, this);
  installEventFilter(this);
  // Needs the finished tool bar: its smallest width plus 32 pixels keeps the window from squeezing
  // the controls.
  setMinimumSize(_toolbar->minimumSizeHint().width() + 32, 360);

  connect(_prevButton, &QToolButton::clicked, this, &MediaView::onPreviousMedia);
  connect(_playButton, &QToolButton::clicked, this, &MediaView::onPlayPause);
  connect(_nextButton, &QToolButton::clicked, this, &MediaView::onNextMedia);
  // Unlike clicked, toggled also fires when code changes the state, as valueChanged of the volume
  // slider does.
  connect(_muteButton, &QToolButton::toggled, this, &MediaView::onMuteToggled);
  connect(_fullScreenButton, &QToolButton::clicked, this, &MediaView::toggleFullScreen);
  connect(_volumeSlider, &QSlider::valueChanged, this, &MediaView::onVolumeChanged);
  connect(_positionSlider, &QSlider::sliderPressed, this, [this] { _sliderPressed = true; });
  connect(_positionSlider, &QSlider::sliderMoved, this, &MediaView::onPositionMoved);
  // The flag is cleared before the seek, so what the seek sets off no longer sees a held slider.
  // The slider's value is passed on as milliseconds; a source that cannot seek only gets its time
  // label refreshed.
  connect(_positionSlider, &QSlider::sliderReleased, this, [this] {
    _sliderPressed = false;
    if (_player->isSeekable()) seekPlayer(_positionSlider->value());
    updateTimeLabel();
  });

  buildShortcuts();
  // Play/pause happens when this timer runs out, not when it starts: stopping it within 250 ms
  // drops the action.
  _clickTimer = new QTimer(this);
  _clickTimer->setSingleShot(true);
  _clickTimer->setInterval(250);
  connect(_clickTimer, &QTimer::timeout, this, [this] {
    onPlayPause();
    wakeControls();
  });
  _hideTimer = new QTimer(this);
  _hideTimer->setSingleShot(true);
  // Starting a running timer begins its wait anew, so the controls hide 3 seconds after the last
  // start.
  _hideTimer->setInterval(3000);
  connect(_hideTimer, &QTimer::timeout, this, &MediaView::hideControls);
  _bufferTimer = new QTimer(this);
  _bufferTimer->setInterval(250);
  connect(_bufferTimer, &QTimer::timeout, this, &MediaView::refreshBufferBar);
  // Runs whether or not a device was opened, so refreshBufferBar() must not count on having one.
  _bufferTimer->start();

  connectPlayer();
  connect(PreviewGeneration::instance(), &PreviewGeneration::storeReset, this, &MediaView::onStoreReset);
  applyStyle();

  restoreVolume();
  openCurrentFile();
}

MediaView::~MediaView() {
  // The child objects are still alive here, as they are deleted only after this body. Left to that
  // deletion, the device could go while the player still reads from it.
  detachDevice();
  // Before the core a reader of a device left behind reads through.
  ContainerMediaDevice::waitForRetired();
  if (appSettings) appSettings->saveGeometry(this);
}

// Fills the bar from left to right; the signals are connected later in the constructor, so the
// starting values set here call no slot.
void MediaView::buildToolbar(QWidget* host) {
  _toolbar = new QWidget(host);
  _toolbar->setObjectName(QStringLiteral("mediaToolbar"));
  _toolbar->setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QHBoxLayout(_toolbar);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(6);
  _prevButton = makeToolButton(QStyle::SP_MediaSkipBackward, tr("Previous file"));
  _playButton = makeToolButton(QStyle::SP_MediaPlay, tr("Play/Pause"));
  _nextButton = makeToolButton(QStyle::SP_MediaSkipForward, tr("Next file"));

  auto* seekGroup = new QWidget(_toolbar);
  auto* seekStack = new QStackedLayout(seekGroup);
  seekStack->setContentsMargins(0, 0, 0, 0);
  // Shows both layers at once: the buffer bar lies under the slider and is seen through its
  // transparent groove. With the default mode only the current one would be visible.
  seekStack->setStackingMode(QStackedLayout::StackAll);
  auto* barHolder = new QWidget(seekGroup);
  auto* barLayout = new QVBoxLayout(barHolder);
  barLayout->setContentsMargins(0, 0, 0, 0);
  _bufferBar = new QProgressBar(barHolder);
  // A fixed scale, independent of the file's size or length: 250 fills a quarter of the bar.
  _bufferBar->setRange(0, 1000);
  _bufferBar->setValue(0);
  _bufferBar->setTextVisible(false);
  _bufferBar->setFixedHeight(5);
  _bufferBar->setStyleSheet(QString::fromLatin1(bufferStyle));
  barLayout->addWidget(_bufferBar, 0, Qt::AlignVCenter);
  _positionSlider = new ClickSlider(Qt::Horizontal, seekGroup);
  // An empty range until a duration is known, so there is no place to drag to.
  _positionSlider->setRange(0, 0);
  _positionSlider->setFocusPolicy(Qt::NoFocus);
  _positionSlider->setToolTip(tr("Position"));
  _positionSlider->setStyleSheet(QString::fromLatin1(positionStyle).arg(_accent));
  seekStack->addWidget(barHolder);
  seekStack->addWidget(_positionSlider);
  // Raises the slider to the top of the stack, so that it and not the bar gets the mouse.
  seekStack->setCurrentWidget(_positionSlider);

  _timeLabel = new QLabel(_toolbar);
  _timeLabel->setMinimumWidth(110);
  _timeLabel->setAlignment(Qt::AlignCenter);
  _timeLabel->setText(QStringLiteral("00:00"));
  _muteButton = makeToolButton(QStyle::SP_MediaVolume, tr("Mute"));
  _muteButton->setCheckable(true);
  _volumeSlider = new ClickSlider(Qt::Horizontal, _toolbar);
  _volumeSlider->setFocusPolicy(Qt::NoFocus);
  _volumeSlider->setRange(0, 100);
  _volumeSlider->setValue(100);
  _volumeSlider->setFixedWidth(100);
  _volumeSlider->setToolTip(tr("Volume"));
  _volumeSlider->setStyleSheet(QString::fromLatin1(volumeStyle).arg(_accent));
  _fullScreenButton = makeToolButton(QStyle::SP_TitleBarMaxButton, tr("Fullscreen"));
  _fullScreenButton->setIcon(fullScreenIcon(false));

  layout->addWidget(_prevButton);
  layout->addWidget(_playButton);
  layout->addWidget(_nextButton);
  layout->addWidget(seekGroup, 1);
  layout->addWidget(_timeLabel);
  layout->addWidget(_muteButton);
  layout->addWidget(_volumeSlider);
  layout->addWidget(_fullScreenButton);
}

// The overlay is a window of its own, so it can lie over a video surface that would cover a child
// widget. It therefore does not move with the media window by itself, and it must take neither
// focus nor activation, or the keys would go to it.
void MediaView::buildOverlay() {
  _osd = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  _osd->setAttribute(Qt::WA_TranslucentBackground);
  _osd->setAttribute(Qt::WA_ShowWithoutActivating);
  _osd->setFixedSize(120, 120);
  _osdLabel = new QLabel(_osd);
  _osdLabel->setAlignment(Qt::AlignCenter);
  _osdLabel->setFixedSize(120, 120);
  _osdFade = new QPropertyAnimation(_osd, "windowOpacity", this);
  _osdFade->setDuration(700);
  _osdFade->setEasingCurve(QEasingCurve::OutCubic);
  // A fade that runs to its end hides the window, which would otherwise stay there unseen.
  // Stopping a fade early does not emit finished, so whoever stops it must hide the overlay.
  connect(_osdFade, &QPropertyAnimation::finished, _osd, &QWidget::hide);
  _osd->hide();
}

void MediaView::connectPlayer() {
  connect(_player, &QMediaPlayer::mediaStatusChanged, this, &MediaView::onMediaStatusChanged);
  connect(_player, &QMediaPlayer::hasVideoChanged, this, [this](bool available) {
    log(QStringLiteral("hasVideo=%1").arg(available ? 1 : 0));
    // Losing the picture changes no page here; only its arrival switches to the video page and
    // ends the audio-only state.
    if (!available) return;
    setPage(VideoPage);
    _audioPage->setAudioOnly(false);
  });
  connect(_player, &QMediaPlayer::playbackStateChanged, this, &MediaView::onPlaybackStateChanged);
  connect(_player, &QMediaPlayer::positionChanged, this, &MediaView::onPlayerPositionChanged);
  connect(_player, &QMediaPlayer::durationChanged, this, &MediaView::onDurationChanged);
  connect(_player, &QMediaPlayer::seekableChanged, this, &MediaView::updateSeekEnabled);
  connect(_player, &QMediaPlayer::errorOccurred, this, &MediaView::onPlayerError);
  // The sink may report from the player's own thread: the time comes over queued.
  // From the GUI thread this runs inside the sink's hand-off of the frame,
  // which this Qt gives 300 ms before it fails the pipeline: only the time here.
  connect(_videoWidget->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    // Frame times are in microseconds, and the window counts milliseconds: 40000 becomes 40. A
    // frame without a start time reports -1 and is passed over, as is the invalid frame that
    // clears the sink.
    if (frame.isValid() && frame.startTime() >= 0) onVideoFrameTime(frame.startTime() / 1000);
  });
}

int MediaView::currentPage() const { return _pages->currentIndex(); }

// The label may keep an old sentence after another page is shown, so its text counts only while
// the message page is the current one.
QString MediaView::message() const { return currentPage() == MessagePage ? _messageLabel->text() : QString(); }

QString MediaView::timeText() const { return _timeLabel->text(); }
