// Radial spectrum visualizer: bar easing, ring turn and paint.
// Rule: a silent band still shows a stub; the label in the hub does not turn.

#include "preview/VisualizerRadial.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "preview/VisualizerLabel.h"

namespace {

// Shows the spectrum as a ring of bars around a still hub. The setter only stores the bands; a
// tick eases the bars towards them, turns the ring and updates levels and kick; painting then
// layers backdrop, glow, bars, kick ring and hub. Backdrop and hub are cached pixmaps renewed
// together, while whatever depends on accent or sound is drawn afresh each frame.
constexpr double TwoPi = 2.0 * std::numbers::pi;

double hubRadius(double m) { return 0.15 * m; }
// The start lies outside the hub's ring at 1.06 hub radii. For m = 400 the hub ends at 60, its
// ring lies at 63.6, and the bars run from 85.2 to at most 157.2 at full level.
double barsStart(double m) { return 1.42 * hubRadius(m); }
double barsReach(double m) { return 0.18 * m; }

}  // namespace

RadialVisualizer::RadialVisualizer(QWidget* parent) : AudioVisualizer(parent) {}

double RadialVisualizer::barWidth(double m, int count) {
    if (count <= 0) return 0.0;
    // Bars take 52 % of their share of the inner circle, the rest being gap: 64 bars at m = 400
    // are about 4.3 wide. The limits override that share for very many or very few bars.
    return std::clamp(0.52 * TwoPi * barsStart(m) / count, 1.6, 7.0);
}

void RadialVisualizer::advance(double dt) {
    // A spectrum of another length restarts all bars from zero, since old values would belong to
    // other bands.
    if (_bars.size() != _spectrum.size()) _bars.fill(0.0f, _spectrum.size());
    for (qsizetype i = 0; i < _bars.size(); ++i) {
        const float goal = _spectrum.value(i, 0.0f);
        // Rising is faster than falling: towards 1, a bar goes 0, 0.45, 0.70; towards 0, it goes
        // 1, 0.9, 0.81.
        _bars[i] += (goal - _bars[i]) * (goal > _bars[i] ? 0.45f : 0.1f);
    }
    // A pause freezes the angle where it is. A full turn takes about 63 seconds, and fmod keeps
    // the value below one turn.
    if (isPlaying()) _rotation = std::fmod(_rotation + 0.1 * dt, TwoPi);
    followLevels(_shown, target(), dt);
    detectKick(_kick, _previousBass, target().bass, dt, 1.2f);
}

// Hub ring, hub, label, hub edge and spindle, around the centre c.
RadialVisualizer::Hub RadialVisualizer::hubPixmap(const QPointF& c, double m) const {
    const double r0 = hubRadius(m);
    // Room for the outer ring and its pen, plus a margin of 2 for antialiasing: for m = 400, 64.6
    // rounds up to 65 and gives 67.
    const int half = int(std::ceil(1.06 * r0 + std::max(0.002 * m, 1.0))) + 2;
    const QPoint origin(int(std::floor(c.x())) - half, int(std::floor(c.y())) - half);
    // The origin is whole, so the centre keeps the fraction: c.x = 200.5 with half = 67 gives
    // origin 133 and centre 67.5, which lands exactly on c again.
    const QPointF centre = c - QPointF(origin);
    QPixmap pixmap = paintedPixmap(QSize(2 * half, 2 * half), devicePixelRatioF(), [&](QPainter& p) {
        p.setPen(QPen(QColor(255, 255, 255, 38), std::max(0.002 * m, 1.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 1.06 * r0, 1.06 * r0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFA, 0xFA, 0xFC));
        p.drawEllipse(centre, r0, r0);

        const QPixmap label = visualizerLabelPixmap();
        if (!label.isNull()) {
            p.save();
            QPainterPath clip;
            clip.addEllipse(centre, r0, r0);
            // A square label fitted to 1.72 r0 has corners at about 1.22 r0, beyond the hub, so it
            // is cut to the circle. The restore below lifts the clip, or the edge line would lose
            // its outer half.
            p.setClipPath(clip, Qt::ReplaceClip);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF size = QSizeF(label.size()).scaled(1.72 * r0, 1.72 * r0, Qt::KeepAspectRatio);
            p.drawPixmap(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                size.height()),
                         label, QRectF(label.rect()));
            p.restore();
        }
        p.setPen(QPen(QColor(0, 0, 0, 55), std::max(0.0018 * m, 1.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r0, r0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 22, 27, 160));
        p.drawEllipse(centre, 0.006 * m, 0.006 * m);
    });
    return {pixmap, origin};
}

void RadialVisualizer::paintEvent(QPaintEvent*) {
    const double w = width(), h = height();
    const double m = std::min(w, h);
    if (m < 8) return;
    const QPointF c(w / 2, h / 2);
    const double r0 = hubRadius(m), ri = barsStart(m), L = barsReach(m);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The background and the hub with its label change only with the size.
    if (backdropStale(_backdrop, *this)) {
        _backdrop = backdropPixmap(*this, 0.8 * m, QColor(0x11, 0x14, 0x19), QColor(0x05, 0x06, 0x09), [](QPainter&) {});
        // The hub has no stale check of its own: it depends on the same size and pixel ratio as
        // the backdrop. Neither contains the accent, so a new colour needs no rebuild.
        _hub = hubPixmap(c, m);
    }
    painter.drawPixmap(0, 0, _backdrop);

    QRadialGradient glow(c, 3.2 * r0);
    glow.setColorAt(0.0, withAlpha(accent(), clamp01(0.2 + 0.22 * _shown.peak)));
    glow.setColorAt(0.5, withAlpha(accent(), 0.06));
    glow.setColorAt(1.0, withAlpha(accent(), 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(c, 3.2 * r0, 3.2 * r0);

    if (!_bars.isEmpty()) {
        const int n = int(_bars.size());
        const double bw = barWidth(m, n);
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < n; ++i) {
            const double v = _bars[i];
            // The quarter turn back puts bar 0 at the top, and with y pointing down the bars
            // follow clockwise.
            const double a = TwoPi * i / n + _rotation - std::numbers::pi / 2;
            const QPointF dir(std::cos(a), std::sin(a));
            QPen pen(flatBrush(withAlpha(accent().lighter(100 + int(60 * v)), clamp01(0.35 + 0.6 * v))), bw);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(c + ri * dir, c + (ri + (0.12 + 0.88 * v) * L) * dir);
        }
    }

    if (_kick > 0.02f) {
        painter.setPen(QPen(flatBrush(withAlpha(accent().lighter(130), clamp01(0.45 * _kick))), 1.0 + 2.0 * _kick));
        painter.setBrush(Qt::NoBrush);
        // The ring starts near the bars' feet and moves out to almost their full reach as the kick
        // fades.
        const double r = ri + (0.15 + 0.85 * (1.0 - _kick)) * L;
        painter.drawEllipse(c, r, r);
    }

    // Nothing drawn before reaches into the hub: the bars and the kick ring
    // start outside its ring.
    painter.drawPixmap(_hub.origin, _hub.pixmap);
}
