// Loading files into the media window and what the player reports back: pages,
// auto play, the end of the media, the time label, the read-ahead target, the
// buffering bar, volume and mute, and a reset of the core. Rule: stop the
// player and detach the device from it before the device is closed or deleted.
#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include "browser/FileIconProvider.h"
#include "core/AppSettings.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/ClickSlider.h"
#include "preview/ContainerFile.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/ContainerMediaSource.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaView.h"
#include "preview/MediaViewLog.h"
#include "preview/MediaViewRules.h"
#include "preview/PreviewSession.h"
#include "preview/VideoTrackCodec.h"

namespace {

QString fileNameOf(quint64 nodeId) { return stowCore && nodeId != 0 ? stowCore->fileName(nodeId) : QString(); }

}  // namespace

void MediaView::log(const QString& message) const { writeMediaLog(mediaLogLine(QString(), message)); }

void MediaView::openMedia(quint64 nodeId, PreviewSession* previewSession) {
  if (previewSession && previewSession != _previewSession) {
    delete _previewSession;
    _previewSession = previewSession;
    _previewSession->setParent(this);
  }
  loadNode(nodeId);
  raise();
  activateWindow();
}

void MediaView::openCurrentFile() {
  if (_nodeId == 0) {
    showMessage(tr("File is not available."));
    return;
  }
  const QString name = fileNameOf(_nodeId);
  // The constructor may have opened it already.
  if (openDevice()) {
    _autoPlayPending = true;
    // Through our own source element, which answers each request of the
    // player with the bytes it asked for; Qt's device source only where
    // that element is missing.
    const QUrl source = ContainerMediaSource::publish(_device);
    if (!source.isEmpty()) {
      _player->setSource(source);
      log(QStringLiteral("setSource(%1) file=%2").arg(source.toString(), name));
    } else {
      _player->setSourceDevice(_device, QUrl::fromLocalFile(name));
      log(QStringLiteral("setSourceDevice(stream) file=%1").arg(name));
    }
  } else if (_device->emptyFile()) {
    log(QStringLiteral("empty file=%1 node=%2").arg(name).arg(_nodeId));
    showMessage(tr("File is empty."));
  } else {
    log(QStringLiteral("device open FAILED file=%1 node=%2").arg(name).arg(_nodeId));
    showMessage(tr("File could not be read."));
  }
}

bool MediaView::openDevice() {
  if (!_device) _device = new ContainerMediaDevice(_nodeId, this);
  return _device->isOpen() || _device->open(QIODevice::ReadOnly);
}

void MediaView::detachDevice() {
  // The tap reads the same node through a device of its own.
  _audioPage->stopAudio();
  _player->stop();
  _player->setSourceDevice(nullptr, QUrl());
  if (!_device) return;
  // A reader may be in the middle of a range read of the container: it ends
  // on a thread of its own, not on this one, where the next file waits to open.
  _device->retire();
  _device = nullptr;
}

void MediaView::loadNode(quint64 nodeId) {
  detachDevice();
  _seekTargetMs = -1;
  // Only the opening again after a player error keeps its place and its
  // one chance; any other load starts the file afresh.
  if (nodeId != _nodeId) _resumeAt = -1;
  if (_resumeAt < 0) {
    _playedAgain = _playedOnFromBefore = false;
    _decodedBeforeMs = _dataEndMs = -1;
    beginStretch(0);
  }
  _endedEarly = false;
  _endedEarlyAt = -1;
  _nodeId = nodeId;
  _durationMs = 0;
  _falseEndAt = -1;
  _autoPlayPending = true;
  _positionSlider->setRange(0, 0);
  _positionSlider->setValue(0);
  _bufferBar->setValue(0);
  setPage(VideoPage);
  updateTitle();
  updateFileLabels();
  updateTimeLabel();
  openCurrentFile();
  updateStepButtons();
}

void MediaView::onStoreReset() {
  // The container this window read from is gone: its ids may name nodes of
  // the next one, so nothing of it is kept, and no reader of it outlives it.
  detachDevice();
  ContainerMediaDevice::waitForRetired();
  _seekTargetMs = -1;
  _nodeId = 0;
  _durationMs = 0;
  _resumeAt = -1;
  _decodedBeforeMs = _dataEndMs = _endedEarlyAt = -1;
  _endedEarly = _playedOnFromBefore = false;
  beginStretch(0);
  _autoPlayPending = false;
  // Its ids name nodes of the closed container: stepping stays off until the
  // next media file brings a session of its own.
  delete _previewSession;
  _previewSession = nullptr;
  _positionSlider->setRange(0, 0);
  _bufferBar->setValue(0);
  updateTimeLabel();
  // The page forgets the node too, so a later pick of a visualizer cannot
  // start its tap on an id of the closed container.
  updateFileLabels();
  showMessage(tr("File is not available."));
  updateStepButtons();
}

void MediaView::showMessage(const QString& text) {
  _messageLabel->setText(text);
  setPage(MessagePage);
  // The play sign of a moment before, still fading, would stand over the
  // middle of the sentence.
  hideOsd();
}

void MediaView::setPage(Page page) {
  _pages->setCurrentIndex(page);
  updateComboVisibility();
}

void MediaView::updateTitle() {
  const QString name = fileNameOf(_nodeId);
  setWindowTitle(name.isEmpty() ? tr("Media player") : visibleName(name));
  if (fileIconProvider && !name.isEmpty()) setWindowIcon(fileIconProvider->fileIcon(QFileInfo(name)));
}

void MediaView::updateStepButtons() {
  const bool stepping = _previewSession && _previewSession->count() > 1;
  _prevButton->setEnabled(stepping && _previewSession->hasPrevious());
  _nextButton->setEnabled(stepping && _previewSession->hasNext());
}

void MediaView::onNextMedia() {
  if (!_previewSession || !_previewSession->next()) return;
  loadNode(_previewSession->currentId());
}

void MediaView::onPreviousMedia() {
  if (!_previewSession || !_previewSession->previous()) return;
  loadNode(_previewSession->currentId());
}

void MediaView::startPlaybackIfReady() {
  // On screen, not merely shown: the window manager may take seconds to map a
  // window on a busy machine, and what plays before that is never seen.
  if (!_autoPlayPending || !isVisible() || !windowHandle() || !windowHandle()->isExposed()) return;
  const QMediaPlayer::MediaStatus status = _player->mediaStatus();
  if (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia) return;
  _autoPlayPending = false;
  const qint64 resumeAt = _resumeAt;
  _resumeAt = -1;
  // Opened again at a place: playback jumps there.
  if (resumeAt >= 0) beginStretch(resumeAt);
  _player->play();
  // Only once it plays: this Qt's play of a player that stands stopped starts
  // it from 00:00, whatever place was set before, and what was shown would
  // play again.
  if (resumeAt > 0) movePlayerTo(resumeAt);
}

void MediaView::onMediaStatusChanged(QMediaPlayer::MediaStatus status) {
  log(QStringLiteral("mediaStatus=%1 hasVideo=%2 duration=%3 state=%4")
          .arg(int(status)).arg(_player->hasVideo() ? 1 : 0).arg(_player->duration()).arg(int(_player->playbackState())));
  // The audio page, and so its tap, before playback starts: the tap's decoder
  // then gets ready beside the player's instead of after it, and the first
  // levels come that much sooner.
  if (status == QMediaPlayer::LoadedMedia && !_player->hasVideo()) {
    setPage(AudioPage);
    _audioPage->setAudioOnly(true);
    showUndecodableVideo();
  }
  startPlaybackIfReady();
  if (status == QMediaPlayer::EndOfMedia) {
    if (_device && mediaFalseEnd(_player->position(), _durationMs, _device->pos(), _device->size(), _falseEndAt)) {
      // Not the end: the player dropped the stream on a seek. It goes on
      // from where it stands instead of moving to the next file.
      _falseEndAt = _player->position();
      log(QStringLiteral("false end at %1 of %2 ms, read %3 of %4 bytes")
              .arg(_falseEndAt).arg(_durationMs).arg(_device->pos()).arg(_device->size()));
      if (_playingBeforeEnd) _player->play();
      else _player->pause();
      beginStretch(_falseEndAt);
      _player->setPosition(_falseEndAt);
      return;
    }
    giveBackTheBuffer();
    if (!endIsTheFilesEnd(QStringLiteral("end of media"))) return;
    moveOnAtTheEnd();
  }
}

void MediaView::showUndecodableVideo() {
  // A video track the player found no decoder for plays as a sound alone: the
  // file's header names the track, and the user is told why it is not shown.
  ContainerFile file(_nodeId, qint64(stowCore->nodeInfo(_nodeId).size));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QString codec = videoTrackCodec(&file);
  if (codec.isEmpty()) return;
  log(QStringLiteral("no decoder for the video track (%1)").arg(codec));
  showMessage(tr("This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is "
                 "played.")
                  .arg(codec));
}

void MediaView::giveBackTheBuffer() {
  if (!_device) return;
  _device->releaseBuffer();
  refreshBufferBar();
}

void MediaView::moveOnAtTheEnd() {
  if (_previewSession && _previewSession->hasNext()) QTimer::singleShot(0, this, &MediaView::onNextMedia);
}

void MediaView::onPlaybackStateChanged(QMediaPlayer::PlaybackState state) {
  if (state != QMediaPlayer::StoppedState) _playingBeforeEnd = state == QMediaPlayer::PlayingState;
  // A new play after the end: the device reads ahead again.
  if (state == QMediaPlayer::PlayingState && _device) _device->resumeReadAhead();
  updatePlayIcon();
  if (state == QMediaPlayer::PlayingState) showOsd(true);
  if (state == QMediaPlayer::PausedState) showOsd(false);
  audioPlaybackHook(state);
}

void MediaView::onPlayerPositionChanged(qint64 position) {
  if (_endedEarly) return;
  if (_seekTargetMs >= 0) {
    if (position < _seekTargetMs - 100 || position > _seekTargetMs + 1000) return;
    _seekTargetMs = -1;
  }
  if (_player->playbackState() == QMediaPlayer::PlayingState && mediaPlayedOn(_lastPositionMs, position))
    noteDecoded(position);
  _lastPositionMs = position;
  if (!_sliderPressed) _positionSlider->setValue(int(qMin<qint64>(position, INT_MAX)));
  updateTimeLabel();
  audioPositionHook(position);
}

void MediaView::onDurationChanged(qint64 duration) {
  _durationMs = qMax<qint64>(0, duration);
  _positionSlider->setRange(0, int(qMin<qint64>(_durationMs, INT_MAX)));
  updateSeekEnabled();
  updateTimeLabel();
  applyReadAheadTarget();
}

void MediaView::updateSeekEnabled() { _positionSlider->setEnabled(_durationMs > 0 && _player->isSeekable()); }

void MediaView::onPlayerError(QMediaPlayer::Error error, const QString& text) {
  if (error == QMediaPlayer::NoError) return;
  log(QStringLiteral("player ERROR code=%1: %2").arg(int(error)).arg(text));
  if (_device && !_device->readFailed() && !_playedAgain && !falseEndRanOut()) {
    // This Qt's GStreamer source now and then hands its demuxer a piece
    // read for an earlier request (an in-memory buffer shows it too), and
    // the demuxer gives up on a file that is whole. The device read
    // nothing wrong: the file opens once more, from where it stood.
    _playedAgain = true;
    _resumeAt = qMax<qint64>(0, _player->position());
    log(QStringLiteral("playing again from %1 ms").arg(_resumeAt));
    QTimer::singleShot(0, this, [this, node = _nodeId] {
      if (_nodeId == node) loadNode(node);
    });
    return;
  }
  // Opened once more and failing again: the demuxer's complaint ("no valid
  // frames") is how a cut file's end reaches it, or how this player fails
  // right after a jump in a file that is whole.
  if (!endIsTheFilesEnd(QStringLiteral("player error"))) return;
  if (mediaErrorIsTheEnd(_durationMs, _stretchStartMs, _stretchDecodedMs)) {
    log(QStringLiteral("the error came at the end of a whole file: on as at its end"));
    giveBackTheBuffer();
    moveOnAtTheEnd();
    return;
  }
  showMessage(tr("Unable to play media.") + QLatin1Char('\n') + text);
}

void MediaView::beginStretch(qint64 positionMs) {
  _decodedBeforeMs = qMax(_decodedBeforeMs, _stretchDecodedMs);
  _stretchStartMs = qMax<qint64>(0, positionMs);
  _stretchDecodedMs = -1;
  _lastPositionMs = _stretchStartMs;
}

void MediaView::noteDecoded(qint64 ms) {
  if (ms > _stretchStartMs) _stretchDecodedMs = qMax(_stretchDecodedMs, ms);
}

void MediaView::onVideoFrameTime(qint64 frameMs) {
  // A frame from before the jump may still arrive after it.
  if (frameMs >= _stretchStartMs) noteDecoded(qMax(frameMs, _stretchStartMs + 1));
}

bool MediaView::falseEndRanOut() const {
  return _falseEndAt >= 0 && _stretchStartMs == _falseEndAt && _stretchDecodedMs < 0;
}

bool MediaView::endIsTheFilesEnd(const QString& road) {
  // Playback went on from an end taken for false and found nothing more: the
  // end was true, and the data ends where playback had reached, said now
  // rather than after playing the file again.
  if (falseEndRanOut()) _dataEndMs = _falseEndAt;
  const bool readToEnd = _device && _device->readToEnd();
  const MediaEnd verdict = mediaEndVerdict(_durationMs, _stretchStartMs, _stretchDecodedMs, readToEnd, _dataEndMs,
                                           !_playedOnFromBefore && _decodedBeforeMs >= 0);
  log(QStringLiteral("%1: stretch from %2 decoded to %3 of %4 ms, read to end %5, data end %6 -> %7")
          .arg(road).arg(_stretchStartMs).arg(_stretchDecodedMs).arg(_durationMs).arg(readToEnd ? 1 : 0)
          .arg(_dataEndMs).arg(int(verdict)));
  switch (verdict) {
  case MediaEnd::Intact:
    return true;
  case MediaEnd::EndsAt:
    if (_stretchDecodedMs >= 0 && mediaEndedEarly(_stretchDecodedMs, _durationMs)) _dataEndMs = _stretchDecodedMs;
    showEarlyEnd(_dataEndMs, road);
    return false;
  case MediaEnd::EndsEarly:
    showEarlyEnd(-1, road);
    return false;
  case MediaEnd::PlayOnFromBefore:
    break;
  }
  // Nothing decoded since the jump: the data may be missing there, or this
  // player failed after the seek. It plays on from where it last decoded, a
  // place the data reaches; should the data end early, it now runs into that.
  _playedOnFromBefore = true;
  _resumeAt = qMax<qint64>(1, _decodedBeforeMs);
  log(QStringLiteral("playing on from %1 ms").arg(_resumeAt));
  QTimer::singleShot(0, this, [this, node = _nodeId] {
    if (_nodeId == node) loadNode(node);
  });
  return false;
}

void MediaView::showEarlyEnd(qint64 endedAt, const QString& road) {
  // The data ran out before the time the file claims: a cut or damaged file
  // says so instead of passing silently on to the next one.
  log(QStringLiteral("early end (%1) at %2 of %3 ms").arg(road).arg(endedAt).arg(_durationMs));
  // A player error leaves the player playing nothing: it stops. The slider and
  // the time say where the data ended, as the sentence does, or stand at the
  // start, where Play begins, when the sentence names no place.
  if (_player->playbackState() != QMediaPlayer::StoppedState) _player->stop();
  _endedEarly = true;
  _endedEarlyAt = qMax<qint64>(0, endedAt);
  _positionSlider->setValue(int(qMin<qint64>(_endedEarlyAt, INT_MAX)));
  updateTimeLabel();
  if (endedAt >= 0)
    showMessage(tr("The file ends at %1 of %2: the rest of its data is missing.")
                    .arg(mediaTimeText(endedAt), mediaTimeText(_durationMs)));
  else
    showMessage(tr("The file ends early: the rest of its data is missing."));
}

void MediaView::updateTimeLabel() {
  const qint64 position = _endedEarly          ? _endedEarlyAt
                          : _sliderPressed       ? _positionSlider->value()
                          : _seekTargetMs >= 0   ? _seekTargetMs
                                                 : (_player ? _player->position() : 0);
  _timeLabel->setText(QStringLiteral("%1 / %2").arg(mediaTimeText(position), mediaTimeText(_durationMs)));
}

void MediaView::applyReadAheadTarget() {
  if (!_device || _durationMs <= 0 || _device->size() <= 0) return;
  const qint64 target = mediaReadAheadTarget(_device->size(), _durationMs);
  _device->setBufferTarget(target);
  log(QStringLiteral("buffer target=%1 bytes (~%2s, duration=%3ms, size=%4)")
          .arg(target).arg(60).arg(_durationMs).arg(_device->size()));
}

void MediaView::refreshBufferBar() {
  if (!_device) return;
  const qint64 size = _device->size();
  _bufferBar->setValue(size > 0 ? int(qBound(qint64(0), _device->bufferedEnd() * 1000 / size, qint64(1000))) : 0);
}

void MediaView::onPlayPause() {
  if (_endedEarly) {
    // The player stands where the data ran out, or failed there: the file
    // opens afresh and plays from its start, on its own page, with the
    // slider and the time following it. What was learnt of its data stays.
    const qint64 dataEnd = _dataEndMs;
    loadNode(_nodeId);
    _dataEndMs = dataEnd;
    return;
  }
  if (_player->playbackState() == QMediaPlayer::PlayingState)
    _player->pause();
  else
    _player->play();
}

void MediaView::onPositionMoved(int position) {
  if (_player->isSeekable()) seekPlayer(position);
  updateTimeLabel();
}

void MediaView::seekPlayer(qint64 positionMs) {
  if (_device) _device->resumeReadAhead();
  beginStretch(positionMs);
  _playedOnFromBefore = false;
  movePlayerTo(positionMs);
}

void MediaView::movePlayerTo(qint64 positionMs) {
  // This Qt's setPosition first waits, on this thread and up to a second,
  // until the pipeline has settled after the seek before: a quick run of
  // clicks is then worked off one by one. The pipeline is asked directly
  // while it plays or pauses; a later seek replaces a running one at once.
  const QMediaPlayer::PlaybackState state = _player->playbackState();
  _seekTargetMs = -1;
  if (state != QMediaPlayer::StoppedState && ContainerMediaSource::seek(_device, positionMs))
    _seekTargetMs = positionMs;
  else
    _player->setPosition(positionMs);
}

void MediaView::onVolumeChanged(int value) {
  _audioOutput->setVolume(qBound(0.0, value / 100.0, 1.0));
  saveVolume();
}

void MediaView::onMuteToggled(bool muted) {
  _audioOutput->setMuted(muted);
  updateMuteIcon();
  saveVolume();
}

void MediaView::saveVolume() {
  if (!appSettings) return;
  appSettings->setValue(QStringLiteral("Media/volume"), _volumeSlider->value());
  appSettings->setValue(QStringLiteral("Media/muted"), _audioOutput->isMuted());
}

void MediaView::restoreVolume() {
  const int volume =
      qBound(0, appSettings ? appSettings->value(QStringLiteral("Media/volume"), 100).toInt() : 100, 100);
  const bool muted = appSettings && appSettings->value(QStringLiteral("Media/muted"), false).toBool();
  // Signals blocked: restoring must not write the values back half-done.
  const QSignalBlocker volumeBlock(_volumeSlider);
  const QSignalBlocker muteBlock(_muteButton);
  _volumeSlider->setValue(volume);
  _audioOutput->setVolume(qBound(0.0, volume / 100.0, 1.0));
  _audioOutput->setMuted(muted);
  _muteButton->setChecked(muted);
  updateMuteIcon();
}
