// The audio page as it stands until the visualizers land: the file's icon and
// name centred on the page. The playback and position hooks are the places the
// visualizer's feed attaches to; they do nothing yet.
#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "browser/FileIconProvider.h"
#include "core/StowboxCore.h"
#include "preview/MediaView.h"

void MediaView::buildAudioPage() {
  _audioPage = new QWidget(_stackHost);
  _audioLayout = new QVBoxLayout(_audioPage);
  _audioLayout->setContentsMargins(0, 0, 0, 0);
  _infoPanel = new QWidget(_audioPage);
  auto* panelLayout = new QVBoxLayout(_infoPanel);
  _iconLabel = new QLabel(_infoPanel);
  _iconLabel->setAlignment(Qt::AlignCenter);
  _nameLabel = new QLabel(_infoPanel);
  _nameLabel->setAlignment(Qt::AlignCenter);
  // A file name is shown as it is, never as markup.
  _nameLabel->setTextFormat(Qt::PlainText);
  QFont nameFont = _nameLabel->font();
  nameFont.setPointSize(12);
  nameFont.setBold(true);
  _nameLabel->setFont(nameFont);
  panelLayout->addStretch();
  panelLayout->addWidget(_iconLabel);
  panelLayout->addWidget(_nameLabel);
  panelLayout->addStretch();
  updateFileLabels();
  _audioLayout->addWidget(_infoPanel);
  _pages->addWidget(_audioPage);
}

void MediaView::updateFileLabels() {
  const QString name = stowCore && _nodeId != 0 ? stowCore->fileName(_nodeId) : QString();
  if (fileIconProvider && !name.isEmpty())
    _iconLabel->setPixmap(fileIconProvider->fileIcon(QFileInfo(name)).pixmap(45, 45, QIcon::Normal, QIcon::Off));
  else
    _iconLabel->clear();
  _nameLabel->setText(name);
}

void MediaView::updateComboVisibility() {}

void MediaView::placeVisualizerCombo() {}

void MediaView::audioPlaybackHook(QMediaPlayer::PlaybackState) {}

void MediaView::audioPositionHook(qint64) {}
