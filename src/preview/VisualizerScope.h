#pragma once

// Scope: the waveform as a glowing oscilloscope trace on a grid, started at a
// rising zero crossing so that a steady tone stands still on screen.
// Rule: no follower and no kick; the trace shows the raw level.

#include <QTimer>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class ScopeVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    static constexpr int TraceLength = 512;

    struct Window {
        qsizetype start = 0;
        qsizetype count = 0;
    };

    explicit ScopeVisualizer(QWidget* parent = nullptr);

    void setLevels(const AudioLevels& levels) override { _target = levels; }
    void setPlaying(bool playing) override { _playing = playing; }
    void setAccentColor(const QColor& color) override;
    void setWaveform(const QList<float>& samples) override { _waveform = samples; }

    QColor accentColor() const { return _accent; }

    // The samples the trace shows.
    static Window traceWindow(const QList<float>& samples);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class VisualizerTester;

    QTimer* _frameTimer;
    QList<float> _waveform;
    AudioLevels _target;
    bool _playing = false;
    QColor _accent = defaultAccent();
};
