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

// Turns playback state, audio levels and track progress into a drawn turntable. Each advance step
// eases the platter speed, adds it to the angle and updates the shown levels and the kick;
// painting reads those values and leaves them as they are. Painting goes from back to front:
// backdrop, record, sheen, label, tone arm, kick ring. The costly still parts are kept as pixmaps,
// and the turning, swelling and brightening are applied on top in each paint. Sizes derive from
// the record radius R, itself 0.38 of the widget's shorter side plus up to about one percent for a
// shown bass of 1.
constexpr double TwoPi = 2.0 * std::numbers::pi;

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The small term in the divisor keeps coincident points from dividing by zero: they give a zero
// vector. Otherwise the result is shorter than 1 by a negligible amount.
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

// Shadow, platter, grooves, rim highlight and edge for the record radius R.
// The rim and the edge lie under the sheen here; both are white, and white
// over white composes the same in either order.
VinylVisualizer::StillRecord VinylVisualizer::recordPixmap(const QPointF& c, double R) const {
    // The margin must hold the shadow, which reaches furthest downwards: 0.1 R offset plus 1.03 R
    // radius is 1.13 R. For R = 100 the half size is 117 and the shadow ends at 113.
    const int half = int(std::ceil(1.15 * R)) + 2;
    // The origin is whole while the centre keeps the fraction of c, so the record lands exactly on
    // c when the pixmap is drawn at the origin.
    const QPoint origin(int(std::floor(c.x())) - half, int(std::floor(c.y())) - half);
    const QPointF centre = c - QPointF(origin);
    QPixmap pixmap = paintedPixmap(QSize(2 * half, 2 * half), devicePixelRatioF(), [&](QPainter& painter) {
        const QPointF shadowCentre(centre.x() + 0.04 * R, centre.y() + 0.1 * R);
        QRadialGradient shadow(shadowCentre, 1.06 * R);
        shadow.setColorAt(0.62, QColor(0, 0, 0, 140));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(shadowCentre, 1.03 * R, 1.03 * R);

        QRadialGradient platter(centre, R);
        platter.setColorAt(0.0, QColor(0x1C, 0x1E, 0x23));
        platter.setColorAt(0.7, QColor(0x0F, 0x10, 0x14));
        platter.setColorAt(1.0, QColor(0x08, 0x09, 0x0B));
        painter.setBrush(platter);
        painter.drawEllipse(centre, R, R);

        painter.setBrush(Qt::NoBrush);
        const QPen majorGroove(QColor(255, 255, 255, 36), 1.2), minorGroove(QColor(255, 255, 255, 15), 0.8);
        for (int i = 0; i < 44; ++i) {
            // Radii run from 0.37 R, just outside the label's 0.36 R, to 0.985 R, which is also
            // the sheen's radius. Rings 0, 9, 18, 27 and 36 get the stronger pen.
            const double r = 0.37 * R + (i / 43.0) * 0.615 * R;
            painter.setPen(i % 9 == 0 ? majorGroove : minorGroove);
            painter.drawEllipse(centre, r, r);
        }

        QPen rim(QColor(255, 255, 255, 72), std::max(0.014 * R, 1.0));
        rim.setCapStyle(Qt::RoundCap);
        painter.setPen(rim);
        const double rr = 0.972 * R;
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so
        // this highlight covers 128 to 186 degrees, the upper left.
        painter.drawArc(QRectF(centre.x() - rr, centre.y() - rr, 2 * rr, 2 * rr), 128 * 16, 58 * 16);

        painter.setPen(QPen(QColor(255, 255, 255, 44), 1.0));
        painter.drawEllipse(centre, R, R);
    });
    return {pixmap, origin};
}

VinylVisualizer::VinylVisualizer(QWidget* parent) : AudioVisualizer(parent) {}

// The clamp keeps the stylus between 0.86 R at the start and 0.40 R at the end, outside the label.
void VinylVisualizer::setProgress(double fraction) { _progress = std::clamp(fraction, 0.0, 1.0); }

void VinylVisualizer::advance(double dt) {
    const double goal = isPlaying() ? RunningSpeed : 0.0;
    const double tau = goal > _speed ? 0.45 : 1.4;
    // The exponential makes the easing independent of the frame rate: two steps of dt/2 end where
    // one of dt does. From rest, the speed reaches about 63 percent of RunningSpeed, 1.64 radians
    // per second, after 0.45 seconds; slowing down uses the longer 1.4.
    _speed += (1.0 - std::exp(-dt / tau)) * (goal - _speed);
    _angle = std::fmod(_angle + _speed * dt, TwoPi);
    if (_angle < 0) _angle += TwoPi;
    followLevels(_shown, target(), dt);
    detectKick(_kick, _previousBass, target().bass, dt, 1.2f);
}

// The label paper of radius Lr with the label image (or the accent disc)
// clipped to it, centred in its pixmap, unturned.
QPixmap VinylVisualizer::labelDisc(double Lr) const {
    const int half = int(std::ceil(Lr)) + 1;
    return paintedPixmap(QSize(2 * half, 2 * half), devicePixelRatioF(), [&](QPainter& painter) {
        const QPointF centre(half, half);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFA, 0xFA, 0xFC));
        painter.drawEllipse(centre, Lr, Lr);
        QPainterPath clip;
        clip.addEllipse(centre, Lr, Lr);
        // A square image of side 1.72 Lr has its corners about 1.22 Lr from the centre, so without
        // the clip they would stick out of the paper.
        painter.setClipPath(clip, Qt::ReplaceClip);
        painter.translate(centre);
        if (!_label.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRectF target = fittedSquare(_label, 1.72 * Lr);
            // Scaled to device pixels beforehand, so the draw below maps it nearly one to one on
            // high-density screens too.
            const QPixmap scaled = _label.scaled(target.size().toSize() * devicePixelRatioF(), Qt::KeepAspectRatio,
                                                 Qt::SmoothTransformation);
            painter.drawPixmap(target, scaled, QRectF(scaled.rect()));
        } else {
            painter.setBrush(withAlpha(accent(), 0.9));
            painter.drawEllipse(QPointF(0, 0), 0.52 * Lr, 0.52 * Lr);
        }
    });
}

void VinylVisualizer::paintEvent(QPaintEvent*) {
    const double w = width(), h = height();
    const double m = std::min(w, h);
    // Also keeps restingLr above zero, which is a divisor further down.
    if (m < 8) return;
    const QPointF c(w / 2, h / 2);
    const double R = 0.38 * m * (1.0 + 0.01 * _shown.bass);
    const double Lr = 0.36 * R;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The background and the still parts of the record come from pixmaps made
    // once per size (and per half pixel of the swelling radius).
    if (backdropStale(_backdrop, *this)) {
        _backdrop = backdropPixmap(*this, 0.8 * m, QColor(0x11, 0x14, 0x19), QColor(0x05, 0x06, 0x09), [](QPainter&) {});
        // Cached records hold an origin computed from the widget's centre, so they must go
        // whenever the backdrop is remade.
        _records.clear();
    }
    painter.drawPixmap(0, 0, _backdrop);
    // With m = 500, a bass from 0 to 1 moves R from 190 to 191.9 and the bucket from 380 to 384,
    // so five pixmaps serve the whole swell. The drawn radius is off by a quarter pixel at most.
    const int bucket = int(std::lround(2.0 * R));
    if (!_records.contains(bucket)) {
        // Clearing comes before the insert, so the entry needed now survives and the cache holds
        // at most 12.
        if (_records.size() >= 12) _records.clear();
        _records.insert(bucket, recordPixmap(c, 0.5 * bucket));
    }
    const StillRecord& record = _records[bucket];
    painter.drawPixmap(record.origin, record.pixmap);

    // Same formula as sheenAlpha in the header, kept unrounded because the stops scale it; change
    // both together. Full peak and kick give 25.5, so the three bright stops get 25, 20 and 15.
    const double s = 255.0 * (0.045 + 0.035 * _shown.peak + 0.02 * _kick);
    // Conical gradients count angles counterclockwise while the painter rotates clockwise, so the
    // angle is negated to turn the sheen along with the label.
    QConicalGradient sheen(c, 360.0 - degrees(_angle));
    sheen.setColorAt(0.0, QColor(255, 255, 255, int(s)));
    sheen.setColorAt(0.18, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, int(0.8 * s)));
    sheen.setColorAt(0.68, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, int(0.6 * s)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawEllipse(c, 0.985 * R, 0.985 * R);

    if (!_labelLoaded) {
        _label = visualizerLabelPixmap();
        _labelLoaded = true;
    }
    // The paper with its label clipped to the circle is kept at the unswollen
    // radius and drawn turned and scaled to Lr: no clip path per frame.
    const double restingLr = 0.36 * 0.38 * m;
    // The key names what the disc depends on here: size, accent and image. The bass swell is left
    // out, or the disc would be remade as the music moves.
    const QString labelKey = QStringLiteral("%1/%2/%3").arg(restingLr).arg(accent().rgba()).arg(_label.cacheKey());
    if (labelKey != _labelDiscKey) {
        _labelDiscKey = labelKey;
        _labelDisc = labelDisc(restingLr);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(c);
    painter.rotate(degrees(_angle));
    // The pixmap's width is in device pixels, hence the division. Scaling the whole pixmap, margin
    // included, puts the paper's edge at Lr: 68.4 at rest becomes 69.08 at a one percent swell.
    const double discHalf = 0.5 * _labelDisc.width() / _labelDisc.devicePixelRatio() * (Lr / restingLr);
    painter.drawPixmap(QRectF(-discHalf, -discHalf, 2 * discHalf, 2 * discHalf), _labelDisc, QRectF(_labelDisc.rect()));
    painter.restore();
    painter.setPen(QPen(flatBrush(QColor(0, 0, 0, 55)), std::max(0.004 * R, 1.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, Lr, Lr);

    const QPointF pivot(c.x() + 0.58 * R, c.y() - R);
    const QPointF elbow(c.x() + 0.92 * R, c.y() - 0.38 * R);
    const double d = stylusDistance(_progress) * R;
    const double armAngle = 32.0 * std::numbers::pi / 180.0;
    // The stylus slides along a fixed ray 32 degrees below the horizontal, to the right of the
    // centre; at half progress it is 0.63 R out.
    const QPointF stylus(c.x() + d * std::cos(armAngle), c.y() + d * std::sin(armAngle));
    // The bend starts and ends 0.12 R from the elbow, which serves as the curve's control point,
    // so the arm rounds the corner without passing through it.
    const QPointF b1 = elbow + 0.12 * R * unitTowards(elbow, pivot);
    const QPointF b2 = elbow + 0.12 * R * unitTowards(elbow, stylus);
    QPainterPath arm(pivot);
    arm.lineTo(b1);
    arm.quadTo(elbow, b2);
    arm.lineTo(stylus);
    // drawPath also fills an open path with the current brush, so a brush left set here would turn
    // the arm into a solid shape.
    painter.setBrush(Qt::NoBrush);
    QPen armShadow(flatBrush(QColor(0, 0, 0, 120)), std::max(0.044 * R, 4.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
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
    // In this turned frame the head runs from x = 0 to the stylus at x = l, and the cartridge tip
    // reaches slightly past it, to 1.06 l.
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
    painter.setBrush(flatBrush(withAlpha(accent().lighter(125), 0.7)));
    painter.drawEllipse(stylus, 0.01 * R, 0.01 * R);

    if (_kick > 0.02f) {
        painter.setPen(QPen(flatBrush(withAlpha(accent().lighter(130), clamp01(0.3 * _kick))), 1.0 + 2.0 * _kick));
        painter.setBrush(Qt::NoBrush);
        // The ring widens as the kick fades, from 1.02 R at 1 towards 1.12 R; at 0.5 it is at 1.07
        // R, 2 wide, with alpha 0.15.
        const double r = (1.02 + 0.1 * (1.0 - _kick)) * R;
        painter.drawEllipse(c, r, r);
    }
}
