// The media window's audio page: chooser, visualizer hosting, the 16 ms feed
// and the audio tap's running rule.
// Rule: file names are shown as plain text, never as rich text, with their
// invisible controls made visible.

#include "preview/MediaAudioPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "browser/FileIconProvider.h"
#include "core/StowboxCore.h"
#include "core/UiHelpers.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/AudioTap.h"
#include "preview/MediaViewLog.h"
#include "preview/Visualizer.h"

namespace {

// Read once, in the constructor, and written at the end of every setVisualizer call.
const char* const VisualizerKey = "Media/visualizer";

// Names the organisation and application outright, so the store does not depend on what
// QCoreApplication was given. QSettings cannot be copied, so the object must be built in the
// return statement itself.
QSettings mediaSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Stowbox"), QStringLiteral("Stowbox"));
}

void pageLog(const QString& message) { writeMediaLog(mediaLogLine(QString(), message)); }

const char* const ChooserStyle =
    "QComboBox {  background: rgba(20, 22, 26, 72%);  border: 1px solid rgba(255, 255, 255, 18%);  "
    "border-radius: 13px;  padding: 5px 28px 5px 14px;  color: #f2f3f5;  font-size: 12px;}"
    "QComboBox:hover { border-color: rgba(255, 255, 255, 38%); }"
    "QComboBox::drop-down { border: none; width: 24px; }"
    "QComboBox::down-arrow { image: url(:/app/icons/chevronDown); width: 12px; height: 12px; }"
    // The popup is a square top-level window, and without a compositor its
    // corners cannot be see-through: the panel is square and fills it, in
    // the panel's colour, so no corner shows the window's light background.
    // A plain list popup: the menu-like one adds strips above and below the
    // list that it paints from the window's light palette.
    "QComboBox { combobox-popup: 0; }"
    "QComboBox QFrame { background: #1b1e24; border: none; }"
    "QComboBox QAbstractItemView {  background: #1b1e24;  color: #f2f3f5;  border: 1px solid rgba(255, 255, 255, 16%);  "
    "border-radius: 0px;  padding: 4px;  outline: none;  selection-background-color: rgba(255, 255, 255, 12%);}";

}  // namespace

// A null analyzer is allowed: the tap is then left unconnected and no levels are read.
MediaAudioPage::MediaAudioPage(AudioLevelsAnalyzer* analyzer, const QColor& accent, QWidget* parent)
    : QWidget(parent), _analyzer(analyzer), _accent(accent) {
    _audioLayout = new QVBoxLayout(this);
    _audioLayout->setContentsMargins(0, 0, 0, 0);

    _infoPanel = new QWidget(this);
    auto* infoLayout = new QVBoxLayout(_infoPanel);
    _iconLabel = new QLabel(_infoPanel);
    _iconLabel->setAlignment(Qt::AlignCenter);
    _nameLabel = new QLabel(_infoPanel);
    _nameLabel->setAlignment(Qt::AlignCenter);
    // A name from the container could otherwise load files named in image tags.
    _nameLabel->setTextFormat(Qt::PlainText);
    QFont nameFont = _nameLabel->font();
    nameFont.setPointSize(12);
    nameFont.setBold(true);
    _nameLabel->setFont(nameFont);
    infoLayout->addStretch();
    infoLayout->addWidget(_iconLabel);
    infoLayout->addWidget(_nameLabel);
    infoLayout->addStretch();
    _audioLayout->addWidget(_infoPanel);

    _visualTimer = new QTimer(this);
    _visualTimer->setInterval(16);
    connect(_visualTimer, &QTimer::timeout, this, &MediaAudioPage::pushLevels);

    // Queued, so the analyzer handles a buffer from its own thread's event loop and not inside the
    // tap's emit.
    _audioTap = new AudioTap(this);
    if (_analyzer)
        connect(_audioTap, &AudioTap::audioBufferReceived, _analyzer, &AudioLevelsAnalyzer::onAudioBuffer,
                Qt::QueuedConnection);

    // These two come last: setVisualizer uses the layout, the info panel, the chooser and the tap
    // without checking that they exist. It also writes the id back, so a first run stores "vinyl".
    buildChooser();
    setVisualizer(mediaSettings().value(VisualizerKey, QStringLiteral("vinyl")).toString());
}

// Stops the tap while the page's members still exist; the base class deletes it as a child only
// after they are gone.
MediaAudioPage::~MediaAudioPage() { stopAudio(); }

// The chooser is a child outside the layout, so placeVisualizerCombo has to position it. Each
// entry carries its id as item data, which setVisualizer searches to select the matching entry.
void MediaAudioPage::buildChooser() {
    _visualizerCombo = new QComboBox(this);
    _visualizerCombo->setFocusPolicy(Qt::NoFocus);
    _visualizerCombo->setCursor(Qt::PointingHandCursor);
    _visualizerCombo->setMinimumHeight(30);
    const std::pair<const char*, const char*> entries[] = {
        {"vinyl", QT_TRANSLATE_NOOP("MediaView", "Vinyl")},
        {"particles", QT_TRANSLATE_NOOP("MediaView", "Particles")},
        {"radial", QT_TRANSLATE_NOOP("MediaView", "Radial spectrum")},
        {"scope", QT_TRANSLATE_NOOP("MediaView", "Oscilloscope")},
        {"none", QT_TRANSLATE_NOOP("MediaView", "No animation")}};
    for (const auto& [id, text] : entries)
        _visualizerCombo->addItem(QCoreApplication::translate("MediaView", text), QString::fromLatin1(id));
    _visualizerCombo->setStyleSheet(QString::fromLatin1(ChooserStyle));
    // Connected only after filling: the first addItem makes index 0 current and signals it, which
    // would store "vinyl" over the saved choice before the constructor reads it.
    connect(_visualizerCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        const QString id = _visualizerCombo->itemData(index).toString();
        if (id != _visualizerId) setVisualizer(id);
    });
}

void MediaAudioPage::setFile(quint64 nodeId, const QString& fileName) {
    // Must stop first: updateTap leaves an active tap alone, so one still running would stay on
    // the old node. With _audioOnly cleared too, nothing starts until setAudioOnly(true).
    stopAudio();
    _nodeId = nodeId;
    _audioOnly = false;
    const QIcon icon = fileIconProvider ? fileIconProvider->fileIcon(QFileInfo(fileName)) : QIcon();
    _iconLabel->setPixmap(icon.pixmap(QSize(45, 45), QIcon::Normal, QIcon::Off));
    _nameLabel->setText(visibleName(fileName));
}

void MediaAudioPage::setAudioOnly(bool audioOnly) {
    _audioOnly = audioOnly;
    updateTap();
}

// Leaves _nodeId and _audioOnly as they are, so a later setAudioOnly(true) or setVisualizer can
// start the tap again for the same file.
void MediaAudioPage::stopAudio() {
    if (_audioTap) _audioTap->stop();
}

// Called after a change of _audioOnly or _visualizer and harmless to repeat. Swapping "vinyl" for
// "scope" keeps the running tap, while "none" stops it.
void MediaAudioPage::updateTap() {
    const bool wanted = _audioOnly && _nodeId != 0 && _visualizer;
    if (!wanted) {
        _audioTap->stop();
        return;
    }
    if (_audioTap->isActive()) return;
    _audioTap->start(_nodeId);
    // Playback may have begun before the tap did, and no new state signal would follow, so the
    // state and position are handed over here.
    _audioTap->setPlaying(_playing);
    if (_positionSource) _audioTap->setPosition(_positionSource());
}

// Replaces the visualizer, then brings the panel, chooser, setting and tap into line with it. An
// id that yields no visualizer, such as "none" or an unknown one, is still kept and stored, and
// the info panel shows instead.
void MediaAudioPage::setVisualizer(const QString& id) {
    if (_visualizer) {
        _audioLayout->removeWidget(_visualizer);
        // Hidden at once: its timer stops and it leaves the screen before the
        // deletion comes round.
        _visualizer->hide();
        _visualizer->deleteLater();
        _visualizer = nullptr;
    }
    _visualizerId = id;
    _visualizer = createVisualizer(id, _accent, this);
    if (_visualizer) {
        // Clicks and double clicks go to the page and so to the window's filter.
        _visualizer->setAttribute(Qt::WA_TransparentForMouseEvents);
        _audioLayout->insertWidget(0, _visualizer, 0);
        _visualizer->show();
        // The new visualizer has seen nothing the old one was given, so it gets the play state and
        // the latest analysis at once.
        _visualizer->setPlaying(_playing);
        if (_analyzer) {
            _visualizer->setLevels(_analyzer->levels());
            _visualizer->setWaveform(_analyzer->waveform());
            _visualizer->setSpectrum(_analyzer->spectrum());
        }
    }
    _infoPanel->setVisible(!_visualizer);
    // An unknown id gives -1 and leaves the chooser on its current entry.
    const int index = _visualizerCombo->findData(id);
    if (index >= 0 && index != _visualizerCombo->currentIndex()) {
        // _visualizerId already equals id, so our own handler would ignore the change; the blocker
        // keeps other listeners quiet too.
        const QSignalBlocker blocker(_visualizerCombo);
        _visualizerCombo->setCurrentIndex(index);
    }
    pageLog(QStringLiteral("audio visualizer: %1").arg(_visualizer ? id : QStringLiteral("none (placeholder)")));
    // The new visualizer was created after the chooser and would cover it, so the chooser is
    // raised again.
    placeVisualizerCombo();
    mediaSettings().setValue(VisualizerKey, id);
    updateTap();
}

// Sizes before moving, since the position needs the final width: on a page 640 wide, a chooser 130
// wide goes to x = 640 - 130 - 16 = 494.
void MediaAudioPage::placeVisualizerCombo() {
    if (!_visualizerCombo) return;
    _visualizerCombo->adjustSize();
    _visualizerCombo->move(width() - _visualizerCombo->width() - ChooserMargin, ChooserMargin);
    _visualizerCombo->raise();
}

void MediaAudioPage::updateComboVisibility(bool pageIsCurrent) {
    _visualizerCombo->setVisible(pageIsCurrent);
    if (pageIsCurrent) placeVisualizerCombo();
}

void MediaAudioPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeVisualizerCombo();
}

void MediaAudioPage::pushLevels() {
    if (_positionSource && _audioTap->isActive()) _audioTap->setPosition(_positionSource());
    if (!_visualizer || !_analyzer) return;
    const AudioLevels levels = _analyzer->levels();
    _visualizer->setLevels(levels);
    _visualizer->setWaveform(_analyzer->waveform());
    _visualizer->setSpectrum(_analyzer->spectrum());
    // The flag belongs to the page and setFile does not clear it, so later files add no second
    // line.
    if (!_firstSignalLogged && levels.peak > 0.02f) {
        _firstSignalLogged = true;
        pageLog(QStringLiteral("audio levels: first signal peak=%1").arg(QString::number(levels.peak, 'g', QLocale::FloatingPointShortest)));
    }
}

void MediaAudioPage::onPlaybackStateChanged(bool playing) {
    // Kept for visualizers and taps created later, which read it when they start.
    _playing = playing;
    _audioTap->setPlaying(playing);
    if (_visualizer) _visualizer->setPlaying(playing);
    if (playing) {
        _visualTimer->start();
        return;
    }
    // Stopped before the zeroing below, or a later tick would bring the analyzer's last levels
    // back.
    _visualTimer->stop();
    if (_visualizer) {
        _visualizer->setLevels(AudioLevels{});
        _visualizer->setWaveform({});
        _visualizer->setSpectrum({});
    }
}

void MediaAudioPage::onPositionChanged(qint64 positionMs, qint64 durationMs) {
    _audioTap->setPosition(positionMs);
    // A duration of 0 or less gives progress 0.0 instead of a division by zero; 30000 of 120000 ms
    // gives 0.25.
    if (_visualizer) _visualizer->setProgress(durationMs > 0 ? double(positionMs) / double(durationMs) : 0.0);
}
