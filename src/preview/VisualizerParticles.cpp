// Particles visualizer: construction, frame tick and paint.
// Rule: the tick runs the same with or without audio; only the painting
// switches to idle breathing when not playing.

#include "preview/VisualizerParticles.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

// Draws a cloud of sprites around a glowing core that swells with the sound. The particles get
// random orbits once, here, and are not changed afterwards: a tick moves only the shown levels,
// the kick and the time, and painting works out each position from these. The sprite has the
// accent baked in, so it is built here first and again when the accent changes.
ParticlesVisualizer::ParticlesVisualizer(QWidget* parent) : AudioVisualizer(parent) {
    rebuildSprite();
    QRandomGenerator* random = QRandomGenerator::global();
    _particles.reserve(ParticleCount);
    for (int i = 0; i < ParticleCount; ++i) {
        Particle p;
        p.angle = static_cast<float>(2.0 * std::numbers::pi * random->generateDouble());
        p.radius = static_cast<float>(0.18 + 0.8 * random->generateDouble());
        p.size = static_cast<float>(0.4 + 0.9 * random->generateDouble());
        p.speed = static_cast<float>(0.1 + 0.35 * random->generateDouble());
        // Gives 0, 0.5 or 1 in turn, which painting reads as bass, mid or treble, so the bands
        // share the particles almost evenly.
        p.band = static_cast<float>((i % 3) * 0.5);
        _particles.append(p);
    }
}

void ParticlesVisualizer::rebuildSprite() {
    _sprite = QPixmap(64, 64);
    _sprite.fill(Qt::transparent);
    QPainter painter(&_sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient gradient(QPointF(32, 32), 32);
    gradient.setColorAt(0.0, withAlpha(accent().lighter(170), 0.95));
    gradient.setColorAt(0.35, withAlpha(accent(), 0.55));
    // Full transparency at the rim lets the square sprite be scaled without a visible edge.
    gradient.setColorAt(1.0, withAlpha(accent(), 0.0));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0, 0, 64, 64));
}

void ParticlesVisualizer::advance(double dt) {
    followLevels(_shown, target(), dt);
    // The kick looks at the pushed bass, not the shown one, whose easing would spread a jump over
    // several ticks. A jump from 0 to 0.5 adds 0.65 before the fade.
    detectKick(_kick, _previousBass, target().bass, dt, 1.3f);
    _time += static_cast<float>(dt);
}

void ParticlesVisualizer::paintEvent(QPaintEvent*) {
    const double w = width(), h = height();
    const double m = std::min(w, h);
    if (m < 8) return;
    const QPointF c(w / 2, h / 2);
    const double t = _time;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient background(c, 0.78 * m);
    background.setColorAt(0.0, QColor(0x12, 0x16, 0x1C));
    background.setColorAt(1.0, QColor(0x06, 0x08, 0x0B));
    painter.fillRect(rect(), background);

    const double breath = isPlaying() ? 0.0 : 0.5 + 0.5 * std::sin(0.9 * t);
    const double idle = isPlaying() ? 0.0 : 0.18 * breath;
    const double rate = isPlaying() ? 0.7 : 1.1;
    // Taking the larger value lets the last sound sink into the breathing after a pause instead of
    // cutting off.
    const double e = std::max<double>(idle, _shown.peak);
    const double wobble = 1.0 + 0.03 * std::sin(rate * t);

    const double coreRadius = (0.16 + 0.34 * e) * m * wobble;
    QRadialGradient core(c, coreRadius);
    core.setColorAt(0.0, withAlpha(accent(), clamp01(0.34 + 0.3 * e)));
    core.setColorAt(0.55, withAlpha(accent(), clamp01(0.1 + 0.12 * e)));
    core.setColorAt(1.0, withAlpha(accent(), 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(core);
    painter.drawEllipse(c, coreRadius, coreRadius);

    if (_kick > 0.02f) {
        // The ring widens as the kick fades, from 0.12 m at a full kick to about 0.66 m at the
        // 0.02 threshold, where it is already nearly transparent.
        const double r = (0.12 + 0.55 * (1.0 - _kick)) * m;
        painter.setPen(QPen(withAlpha(accent().lighter(130), clamp01(0.55 * _kick)), 1.0 + 2.5 * _kick));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, r, 0.9 * r);
    }

    painter.setPen(Qt::NoPen);
    for (const Particle& p : _particles) {
        const double b = p.band < 0.25f ? _shown.bass : (p.band < 0.75f ? _shown.mid : _shown.treble);
        // While playing, breath is 0 and the band level alone counts; when idle, breathing lifts
        // silent particles to at most 0.25.
        const double l = std::max(0.25 * breath, b);
        const double a = p.angle + p.speed * t * (0.4 + 0.8 * _shown.treble);
        const double d = (0.1 + 0.33 * p.radius * (0.55 + 0.45 * l)) * m * wobble * (1.0 + 0.18 * _kick);
        const QPointF at(c.x() + d * std::cos(a), c.y() + 0.82 * d * std::sin(a));
        const double s = p.size * 0.03 * m * (0.55 + 0.9 * l);
        // A silent particle keeps an opacity of 0.18, so the cloud does not vanish in quiet
        // passages.
        painter.setOpacity(0.18 + 0.75 * l);
        painter.drawPixmap(QRectF(at.x() - s, at.y() - s, 2 * s, 2 * s), _sprite, QRectF(_sprite.rect()));
    }
    painter.setOpacity(1.0);
}
