// Vinyl visualizer: platter motion and the paint of record, label and arm.
// Rule: the label image is looked for on the first paint only, found or not.

#include "preview/VisualizerVinyl.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "preview/VisualizerLabel.h"

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

QPointF unitTowards(const QPointF& from, const QPointF& to) {
    const QPointF d = to - from;
    return d / (std::hypot(d.x(), d.y()) + 1e-6);
}

// The image scaled so its longer side is `side`, centred on the origin.
QRectF fittedSquare(const QPixmap& image, double side) {
    const QSizeF size = QSizeF(image.size()).scaled(side, side, Qt::KeepAspectRatio);
    return QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height());
}

}  // namespace

VinylVisualizer::VinylVisualizer(QWidget* parent) : AudioVisualizer(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    _frameTimer = new QTimer(this);
    _frameTimer->setInterval(16);
    connect(_frameTimer, &QTimer::timeout, this, &VinylVisualizer::onFrame);
    _lastTickMs = _clock.now();
}

void VinylVisualizer::setAccentColor(const QColor& color) {
    if (!color.isValid()) return;
    _accent = color;
    update();
}

void VinylVisualizer::setProgress(double fraction) { _progress = std::clamp(fraction, 0.0, 1.0); }

void VinylVisualizer::setClockSource(VisualizerClock::Source source) {
    _clock.setSource(std::move(source));
    _lastTickMs = _clock.now();
}

void VinylVisualizer::showEvent(QShowEvent* event) {
    AudioVisualizer::showEvent(event);
    _lastTickMs = _clock.now();
    _frameTimer->start();
}

void VinylVisualizer::hideEvent(QHideEvent* event) {
    AudioVisualizer::hideEvent(event);
    _frameTimer->stop();
}

void VinylVisualizer::onFrame() {
    const double dt = frameStep(_clock, _lastTickMs);
    const double goal = _playing ? RunningSpeed : 0.0;
    const double tau = goal > _speed ? 0.45 : 1.4;
    _speed += (1.0 - std::exp(-dt / tau)) * (goal - _speed);
    _angle = std::fmod(_angle + _speed * dt, TwoPi);
    if (_angle < 0) _angle += TwoPi;
    followLevels(_shown, _target, dt);
    detectKick(_kick, _previousBass, _target.bass, dt, 1.2f);
    update();
}

void VinylVisualizer::paintEvent(QPaintEvent*) {
    const double w = width(), h = height();
    const double m = std::min(w, h);
    if (m < 8) return;
    const QPointF c(w / 2, h / 2);
    const double R = 0.38 * m * (1.0 + 0.01 * _shown.bass);
    const double Lr = 0.36 * R;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient background(c, 0.8 * m);
    background.setColorAt(0.0, QColor(0x11, 0x14, 0x19));
    background.setColorAt(1.0, QColor(0x05, 0x06, 0x09));
    painter.fillRect(rect(), background);

    const QPointF shadowCentre(c.x() + 0.04 * R, c.y() + 0.1 * R);
    QRadialGradient shadow(shadowCentre, 1.06 * R);
    shadow.setColorAt(0.62, QColor(0, 0, 0, 140));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, 1.03 * R, 1.03 * R);

    QRadialGradient platter(c, R);
    platter.setColorAt(0.0, QColor(0x1C, 0x1E, 0x23));
    platter.setColorAt(0.7, QColor(0x0F, 0x10, 0x14));
    platter.setColorAt(1.0, QColor(0x08, 0x09, 0x0B));
    painter.setBrush(platter);
    painter.drawEllipse(c, R, R);

    painter.setBrush(Qt::NoBrush);
    const QPen majorGroove(QColor(255, 255, 255, 36), 1.2), minorGroove(QColor(255, 255, 255, 15), 0.8);
    for (int i = 0; i < 44; ++i) {
        const double r = 0.37 * R + (i / 43.0) * 0.615 * R;
        painter.setPen(i % 9 == 0 ? majorGroove : minorGroove);
        painter.drawEllipse(c, r, r);
    }

    const double s = 255.0 * (0.045 + 0.035 * _shown.peak + 0.02 * _kick);
    QConicalGradient sheen(c, 360.0 - degrees(_angle));
    sheen.setColorAt(0.0, QColor(255, 255, 255, int(s)));
    sheen.setColorAt(0.18, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, int(0.8 * s)));
    sheen.setColorAt(0.68, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, int(0.6 * s)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(c, 0.985 * R, 0.985 * R);

    QPen rim(QColor(255, 255, 255, 72), std::max(0.014 * R, 1.0));
    rim.setCapStyle(Qt::RoundCap);
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    const double rr = 0.972 * R;
    painter.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 128 * 16, 58 * 16);

    painter.setPen(QPen(QColor(255, 255, 255, 44), 1.0));
    painter.drawEllipse(c, R, R);

    if (!_labelLoaded) {
        _label = visualizerLabelPixmap();
        _labelLoaded = true;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFA, 0xFA, 0xFC));
    painter.drawEllipse(c, Lr, Lr);
    painter.save();
    QPainterPath labelClip;
    labelClip.addEllipse(c, Lr, Lr);
    painter.setClipPath(labelClip, Qt::ReplaceClip);
    painter.translate(c);
    painter.rotate(degrees(_angle));
    if (!_label.isNull()) {
        // Scaling the 1024-pixel image every frame costs more than the rest of
        // the record; a copy at the unswollen size is kept and drawn to fit.
        const int side = int(std::ceil(1.72 * 0.36 * 0.38 * m));
        if (_labelScaled.isNull() || std::max(_labelScaled.width(), _labelScaled.height()) != side)
            _labelScaled = _label.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(fittedSquare(_label, 1.72 * Lr), _labelScaled, QRectF(_labelScaled.rect()));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(_accent, 0.9));
        painter.drawEllipse(QPointF(0, 0), 0.52 * Lr, 0.52 * Lr);
    }
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 55), std::max(0.004 * R, 1.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, Lr, Lr);

    const QPointF pivot(c.x() + 0.58 * R, c.y() - R);
    const QPointF elbow(c.x() + 0.92 * R, c.y() - 0.38 * R);
    const double d = stylusDistance(_progress) * R;
    const double armAngle = 32.0 * std::numbers::pi / 180.0;
    const QPointF stylus(c.x() + d * std::cos(armAngle), c.y() + d * std::sin(armAngle));
    const QPointF b1 = elbow + 0.12 * R * unitTowards(elbow, pivot);
    const QPointF b2 = elbow + 0.12 * R * unitTowards(elbow, stylus);
    QPainterPath arm(pivot);
    arm.lineTo(b1);
    arm.quadTo(elbow, b2);
    arm.lineTo(stylus);
    painter.setBrush(Qt::NoBrush);
    QPen armShadow(QColor(0, 0, 0, 120), std::max(0.044 * R, 4.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(armShadow);
    painter.drawPath(arm.translated(0.02 * R, 0.03 * R));
    painter.setPen(QPen(QColor(0xEE, 0xF0, 0xF3), std::max(0.03 * R, 3.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arm);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xEE, 0xF0, 0xF3));
    painter.drawEllipse(pivot, 0.052 * R, 0.052 * R);
    painter.setBrush(QColor(0x96, 0x9A, 0xA2));
    painter.drawEllipse(pivot, 0.02 * R, 0.02 * R);

    const QPointF u = unitTowards(elbow, stylus);
    const double l = 0.17 * R, k = 0.064 * R;
    painter.save();
    painter.translate(stylus - l * u);
    painter.rotate(degrees(std::atan2(u.y(), u.x())));
    painter.setPen(QPen(QColor(0xB0, 0xB4, 0xBB), 1.0));
    painter.setBrush(QColor(0xEA, 0xEC, 0xF0));
    painter.drawRoundedRect(QRectF(0, -k / 2, l, k), 0.45 * k, 0.45 * k, Qt::AbsoluteSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x3E, 0x44));
    const QPointF cartridge[3] = {{0.8 * l, -0.28 * k}, {0.8 * l, 0.28 * k}, {1.06 * l, 0}};
    painter.drawPolygon(cartridge, 3, Qt::OddEvenFill);
    painter.restore();

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(_accent.lighter(125), 0.7));
    painter.drawEllipse(stylus, 0.01 * R, 0.01 * R);

    if (_kick > 0.02f) {
        painter.setPen(QPen(withAlpha(_accent.lighter(130), clamp01(0.3 * _kick)), 1.0 + 2.0 * _kick));
        painter.setBrush(Qt::NoBrush);
        const double r = (1.02 + 0.1 * (1.0 - _kick)) * R;
        painter.drawEllipse(c, r, r);
    }
}
