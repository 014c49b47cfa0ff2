#pragma once

// Radial: the spectrum as bars radiating from a hub that carries the label
// image, the ring turning slowly while music plays.
// Rule: the bar count follows the spectrum's length; bars ease by a fixed
// share per tick, not by the frame step.

#include <QTimer>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class RadialVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    explicit RadialVisualizer(QWidget* parent = nullptr);

    void setLevels(const AudioLevels& levels) override { _target = levels; }
    void setPlaying(bool playing) override { _playing = playing; }
    void setAccentColor(const QColor& color) override;
    void setSpectrum(const QList<float>& bands) override { _spectrum = bands; }
    void setClockSource(VisualizerClock::Source source) override;

    // Width of each of `count` bars for the widget's smaller side m.
    static double barWidth(double m, int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class VisualizerTester;
    void onFrame();

    QTimer* _frameTimer;
    VisualizerClock _clock;
    qint64 _lastTickMs = 0;
    QList<float> _spectrum;
    QList<float> _bars;
    double _rotation = 0.0;
    AudioLevels _target;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    bool _playing = false;
    QColor _accent = defaultAccent();
};
