#pragma once

// Particles: 110 sprites circling a glowing core, each driven by one band
// level, with a ring flashing on bass kicks and idle breathing while paused.
// Rule: particles are drawn as scaled copies of one pre-rendered sprite, which
// is rebuilt only when the accent changes.

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class ParticlesVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    struct Particle {
        float angle = 0.0f;
        float radius = 0.0f;
        float size = 0.0f;
        float speed = 0.0f;
        float band = 0.0f;
    };
    static constexpr int ParticleCount = 110;

    explicit ParticlesVisualizer(QWidget* parent = nullptr);

    void setLevels(const AudioLevels& levels) override { _target = levels; }
    void setPlaying(bool playing) override { _playing = playing; }
    void setAccentColor(const QColor& color) override;
    void setClockSource(VisualizerClock::Source source) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class VisualizerTester;
    void onFrame();
    void rebuildSprite();

    QList<Particle> _particles;
    QTimer* _frameTimer;
    AudioLevels _target;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    float _time = 0.0f;
    bool _playing = false;
    QColor _accent = defaultAccent();
    QPixmap _sprite;
    VisualizerClock _clock;
    qint64 _lastTickMs = 0;
};
