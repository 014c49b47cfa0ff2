// The media window's side of its audio page: building it with the analyzer,
// and handing it the file, the page changes and the player's reports.
// Rule: the page's audio tap stops with the player on every load, close and
// reset (detachDevice); it runs only for a file the player found to be audio.
#include <QComboBox>
#include <QStackedLayout>

#include "core/StowboxCore.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/MediaAudioPage.h"
#include "preview/MediaView.h"

void MediaView::buildAudioPage() {
  _analyzer = new AudioLevelsAnalyzer(this);
  _audioPage = new MediaAudioPage(_analyzer, QColor(_accent), _stackHost);
  // The tap follows the player between position reports, on the 16 ms feed.
  _audioPage->setPositionSource([this] { return _player ? _player->position() : 0; });
  // The wheel over the chooser changes the volume like anywhere else.
  _audioPage->chooser()->installEventFilter(this);
  updateFileLabels();
  _pages->addWidget(_audioPage);
}

void MediaView::updateFileLabels() {
  _audioPage->setFile(_nodeId, stowCore && _nodeId != 0 ? stowCore->fileName(_nodeId) : QString());
}

void MediaView::updateComboVisibility() { _audioPage->updateComboVisibility(currentPage() == AudioPage); }

void MediaView::placeVisualizerCombo() { _audioPage->placeVisualizerCombo(); }

void MediaView::audioPlaybackHook(QMediaPlayer::PlaybackState state) {
  _audioPage->onPlaybackStateChanged(state == QMediaPlayer::PlayingState);
}

void MediaView::audioPositionHook(qint64 position) { _audioPage->onPositionChanged(position, _durationMs); }
