// The one media window: plays an audio or video file of the open container
// straight out of it through a ContainerMediaDevice, steps through its preview
// session, and offers seeking, volume, full screen with a floating tool bar and
// a play/pause overlay. Rule: the player is stopped and its source detached
// before a device is closed or deleted; after a reset of the core the window
// holds no device and no node id of the old container.
#pragma once

#include <QDialog>
#include <QMediaPlayer>
#include <QPointer>

class AudioLevelsAnalyzer;
class ClickSlider;
class ContainerMediaDevice;
class MediaAudioPage;
class PreviewSession;
class QAudioOutput;
class QComboBox;
class QLabel;
class QProgressBar;
class QPropertyAnimation;
class QShortcut;
class QStackedLayout;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QVideoWidget;

class MediaView : public QDialog {
  Q_OBJECT
public:
  enum Page { VideoPage = 0, AudioPage = 1, MessagePage = 2 };

  MediaView(quint64 nodeId, PreviewSession* previewSession, QWidget* parent = nullptr);
  ~MediaView() override;

  // Shows another file; a null session keeps the current one.
  void openMedia(quint64 nodeId, PreviewSession* previewSession);

  // What the window shows, for tests, the benchmark and screenshots.
  quint64 nodeId() const { return _nodeId; }
  int currentPage() const;
  QString message() const;
  QString timeText() const;
  qint64 durationMs() const { return _durationMs; }
  // The furthest time that playback decoded since it last started or
  // jumped, -1 for none; where the data was found to end, -1 for unknown.
  qint64 decodedToMs() const { return _stretchDecodedMs; }
  qint64 dataEndMs() const { return _dataEndMs; }
  bool isFullScreenState() const { return _fullScreen; }
  ContainerMediaDevice* device() const { return _device; }
  QMediaPlayer* player() const { return _player; }
  QAudioOutput* audioOutput() const { return _audioOutput; }
  PreviewSession* previewSession() const { return _previewSession; }
  QWidget* toolbar() const { return _toolbar; }
  QWidget* overlay() const { return _osd; }
  QVideoWidget* videoWidget() const { return _videoWidget; }
  MediaAudioPage* audioPage() const { return _audioPage; }
  AudioLevelsAnalyzer* analyzer() const { return _analyzer; }
  QToolButton* previousButton() const { return _prevButton; }
  QToolButton* nextButton() const { return _nextButton; }
  QToolButton* muteButton() const { return _muteButton; }
  ClickSlider* positionSlider() const { return _positionSlider; }
  ClickSlider* volumeSlider() const { return _volumeSlider; }
  QProgressBar* bufferBar() const { return _bufferBar; }

public slots:
  void onPreviousMedia();
  void onNextMedia();
  void onPlayPause();
  void onPositionMoved(int position);
  void onVolumeChanged(int value);
  void onMuteToggled(bool muted);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  friend class MediaViewTester;

  // Building (MediaView.cpp).
  void buildToolbar(QWidget* host);
  void buildOverlay();
  void buildShortcuts();
  void connectPlayer();
  // The audio page and its feed (MediaViewAudio.cpp).
  void buildAudioPage();
  void updateFileLabels();
  void updateComboVisibility();
  void placeVisualizerCombo();
  void audioPlaybackHook(QMediaPlayer::PlaybackState state);
  void audioPositionHook(qint64 position);
  // Loading and the player's reports (MediaViewPlayback.cpp).
  void openCurrentFile();
  // Makes and opens the device of the current node once; true when it is open.
  bool openDevice();
  void loadNode(quint64 nodeId);
  void detachDevice();
  void showMessage(const QString& text);
  void setPage(Page page);
  void updateTitle();
  void updateStepButtons();
  void startPlaybackIfReady();
  void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
  void onPlaybackStateChanged(QMediaPlayer::PlaybackState state);
  void onDurationChanged(qint64 duration);
  void onPlayerPositionChanged(qint64 position);
  void onPlayerError(QMediaPlayer::Error error, const QString& text);
  void onVideoFrameTime(qint64 frameMs);
  // Decides, at an end of the media or the demuxer's second error, whether the
  // file's data ends early (sentence), whether it is whole (true: the caller
  // ends as usual), or whether playback goes on from before the last jump.
  bool endIsTheFilesEnd(const QString& road);
  // The stretch that an end taken for false began has ended or failed before
  // decoding anything.
  bool falseEndRanOut() const;
  // A whole file's end: on to the next file of the session, if there is one.
  void moveOnAtTheEnd();
  // At an end: the device lets its read-ahead go, and the bar shows it.
  void showUndecodableVideo();
  void giveBackTheBuffer();
  // A new stretch of playback begins at `positionMs` (a jump or a start).
  void beginStretch(qint64 positionMs);
  void noteDecoded(qint64 ms);
  // The sentence of a file whose data ends before its stated duration, naming
  // where (-1: where is not known); `road` says which report led there.
  void showEarlyEnd(qint64 endedAt, const QString& road);
  void onStoreReset();
  void updateTimeLabel();
  void updateSeekEnabled();
  void applyReadAheadTarget();
  void refreshBufferBar();
  // Every seek the user asks for: the device reads ahead again after an end.
  void seekPlayer(qint64 positionMs);
  // The player's jump alone, without a new stretch: the seek bar's and the
  // opening again at a place.
  void movePlayerTo(qint64 positionMs);
  void restoreVolume();
  void saveVolume();
  void log(const QString& message) const;
  // Keys, wheel and clicks (MediaViewControls.cpp).
  void seekBy(qint64 milliseconds);
  void changeVolumeBy(int step);
  bool isPictureWidget(QObject* watched) const;
  bool isToolbarWidget(QObject* watched) const;
  // Full screen and the floating tool bar (MediaViewFullScreen.cpp).
  void toggleFullScreen();
  void fullScreenChanged();
  void placeToolbar();
  void wakeControls();
  void hideControls();
  // Icons, the overlay and the style (MediaViewStyle.cpp).
  QToolButton* makeToolButton(int standardPixmap, const QString& toolTip);
  QIcon tintedIcon(int standardPixmap) const;
  static QIcon fullScreenIcon(bool fullScreen);
  static QPixmap osdPixmap(bool playing);
  void showOsd(bool playing);
  void hideOsd();
  void centreOsd();
  void applyStyle();
  void updatePlayIcon();
  void updateMuteIcon();

  QStackedLayout* _pages = nullptr;
  QWidget* _stackHost = nullptr;
  QVideoWidget* _videoWidget = nullptr;
  // The page holds the icon-and-name panel, the chooser, the visualizer and
  // the audio tap that feeds the analyzer.
  MediaAudioPage* _audioPage = nullptr;
  AudioLevelsAnalyzer* _analyzer = nullptr;
  QWidget* _toolbar = nullptr;
  QVBoxLayout* _columnLayout = nullptr;
  QPropertyAnimation* _toolbarFade = nullptr;
  QLabel* _messageLabel = nullptr;
  QToolButton* _prevButton = nullptr;
  QToolButton* _playButton = nullptr;
  QToolButton* _nextButton = nullptr;
  QToolButton* _muteButton = nullptr;
  QToolButton* _fullScreenButton = nullptr;
  ClickSlider* _positionSlider = nullptr;
  QProgressBar* _bufferBar = nullptr;
  QLabel* _timeLabel = nullptr;
  ClickSlider* _volumeSlider = nullptr;
  QWidget* _osd = nullptr;
  QLabel* _osdLabel = nullptr;
  QPropertyAnimation* _osdFade = nullptr;
  quint64 _nodeId = 0;
  PreviewSession* _previewSession = nullptr;
  QVBoxLayout* _mainLayout = nullptr;
  QMediaPlayer* _player = nullptr;
  QAudioOutput* _audioOutput = nullptr;
  ContainerMediaDevice* _device = nullptr;
  QList<QShortcut*> _shortcuts;
  QTimer* _bufferTimer = nullptr;
  QTimer* _clickTimer = nullptr;
  QTimer* _hideTimer = nullptr;
  QString _accent;
  qint64 _durationMs = 0;
  bool _geometryRestored = false;
  bool _sliderPressed = false;
  bool _autoPlayPending = false;
  // The place of a seek made past the player, until the player reports a
  // position there: its reports from before the seek say where the picture
  // no longer is. -1 for none.
  qint64 _seekTargetMs = -1;
  qint64 _falseEndAt = -1;         // where the last false end was, -1 for none this file
  bool _playingBeforeEnd = false;  // the state an end of the media interrupted
  bool _playedAgain = false;       // this file was opened once more after a player error
  qint64 _resumeAt = -1;           // where playback starts when it opens again, -1 from the start
  // What playback decoded, to tell a file whose data ends early from one
  // the player merely stopped in. A stretch is playback from its start or
  // from a jump (a seek, or the opening again at a place): the player's
  // position names a jump's target at once, decoded or not, so only a video
  // frame at or after the stretch's start, or a position played on to from
  // the one before, counts as decoded. All -1 for none; kept across the
  // opening again after a player error, cleared by any other load.
  qint64 _stretchStartMs = 0;
  qint64 _stretchDecodedMs = -1;
  qint64 _decodedBeforeMs = -1;    // the furthest decoded before this stretch began
  qint64 _lastPositionMs = -1;     // the position reported before, for the audio rule
  qint64 _dataEndMs = -1;          // where this file's data was found to end
  bool _playedOnFromBefore = false;  // the stretch that decoded nothing was played on from before, once
  // The sentence of an early end shows: the slider and the time keep the
  // place it names (0 when it names none) until playback starts again, and
  // Play opens the file afresh from its start.
  bool _endedEarly = false;
  qint64 _endedEarlyAt = -1;
  bool _fullScreen = false;
  bool _swallowRelease = false;
};
