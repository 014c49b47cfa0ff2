#pragma once

// Particles: 110 sprites circling a glowing core, each driven by one band
// level, with a ring flashing on bass kicks and idle breathing while paused.
// Rule: particles are drawn as scaled copies of one pre-rendered sprite, which
// is rebuilt only when the accent changes.

#include <QPixmap>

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void advance(double dt) override;
    void accentChanged() override { rebuildSprite(); }

private:
    friend class VisualizerTester;
    void rebuildSprite();

    QList<Particle> _particles;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    float _time = 0.0f;
    QPixmap _sprite;
};
