#pragma once

// Page 1 of the media window: the chosen visualizer fed every 16 ms while the
// player plays, or the file's icon and name for "No animation"; a chooser in
// the top right corner picks the visualizer and keeps it in "Media/visualizer".
// It also runs the audio tap that feeds the analyzer, and only while a
// visualizer shows for a file without video.
// Rule: the tap stops with every load, close and store reset (stale previews).

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "preview/Visualizer.h"

class AudioLevelsAnalyzer;
class AudioTap;
class QComboBox;
class QLabel;
class QTimer;
class QVBoxLayout;

class MediaAudioPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int ChooserMargin = 16;

    // The analyzer stays the window's; the page only reads it and feeds it from its tap.
    MediaAudioPage(AudioLevelsAnalyzer* analyzer, const QColor& accent, QWidget* parent = nullptr);
    ~MediaAudioPage() override;

    // The window's player position, read on every 16 ms tick for the tap.
    void setPositionSource(std::function<qint64()> source) { _positionSource = std::move(source); }

    // A new file was loaded (or none, id 0): labels, and the tap stops.
    void setFile(quint64 nodeId, const QString& fileName);
    // The player found the file to be audio only (true) or to carry video.
    void setAudioOnly(bool audioOnly);
    // The window calls these from its player handlers.
    void onPlaybackStateChanged(bool playing);
    void onPositionChanged(qint64 positionMs, qint64 durationMs);
    // Load, close and every reset: the tap stops.
    void stopAudio();

    void setVisualizer(const QString& id);
    QString visualizerId() const { return _visualizerId; }
    AudioVisualizer* visualizer() const { return _visualizer; }
    QComboBox* chooser() const { return _visualizerCombo; }
    QWidget* infoPanel() const { return _infoPanel; }
    AudioTap* tap() const { return _audioTap; }

    void placeVisualizerCombo();
    // Shown while this page is the window's current page.
    void updateComboVisibility(bool pageIsCurrent);
    void pushLevels();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildChooser();
    void updateTap();

    AudioLevelsAnalyzer* _analyzer;
    QColor _accent;
    QVBoxLayout* _audioLayout;
    QWidget* _infoPanel;
    QLabel* _iconLabel;
    QLabel* _nameLabel;
    QComboBox* _visualizerCombo = nullptr;
    QString _visualizerId;
    QPointer<AudioVisualizer> _visualizer;
    QTimer* _visualTimer;
    AudioTap* _audioTap;
    std::function<qint64()> _positionSource;
    quint64 _nodeId = 0;
    bool _audioOnly = false;
    bool _playing = false;
    bool _firstSignalLogged = false;
};
