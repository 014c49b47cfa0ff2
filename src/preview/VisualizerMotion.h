#pragma once

// The motion rules three visualizers share: the frame step (never more than
// 0.1 s, however late a tick comes), the level follower with its rise and fall
// time constants, and the bass kick detector.
// Rule: all are pure functions of their inputs and the step dt.

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QWidget>

#include "preview/AudioLevelsAnalyzer.h"
#include "preview/VisualizerClock.h"

// The levels as displayed, following the pushed ones.
struct ShownLevels {
    float bass = 0.0f;
    float mid = 0.0f;
    float treble = 0.0f;
    float peak = 0.0f;
};

// Seconds since lastTickMs, limited to [0, 0.1]; lastTickMs moves to now.
double frameStep(const VisualizerClock& clock, qint64& lastTickMs);

void followLevels(ShownLevels& shown, const AudioLevels& target, double dt);

// A bass rise of more than 0.1 adds rise x gain (at most 1); the pulse then
// fades with a 0.45 s time constant.
void detectKick(float& kick, float& previousBass, float targetBass, double dt, float gain);

// Paint helpers.
inline double clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }
inline QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}
inline const QColor& defaultAccent() {
    static const QColor accent(0x42, 0xA5, 0xF5);
    return accent;
}
// A brush of one colour that the raster engine blends on the painting thread.
// A plain colour with alpha has its antialiased spans handed to the toolkit's
// GUI thread pool in slices of 64: the hand-over costs more than the blending,
// and on a busy machine the frame waits for the pool. A vertical gradient of
// one colour looks the same and is blended in place, span by span (a
// horizontal one would take the pool again).
inline QBrush flatBrush(const QColor& color) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(1.0, color);
    return QBrush(gradient);
}

// A pixmap of the widget's device pixels painted by `paint` in widget units.
// Caches of still layers are made with it.
template <typename Paint>
inline QPixmap paintedPixmap(const QSize& size, qreal dpr, Paint paint) {
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return pixmap;
}

// The radial background every kind starts from, at the widget's size; `more`
// paints still layers of its own over it.
template <typename More>
QPixmap backdropPixmap(const QWidget& widget, double radius, const QColor& inner, const QColor& outer, More more) {
    return paintedPixmap(widget.size(), widget.devicePixelRatioF(), [&](QPainter& p) {
        QRadialGradient background(QPointF(widget.width() / 2.0, widget.height() / 2.0), radius);
        background.setColorAt(0.0, inner);
        background.setColorAt(1.0, outer);
        p.fillRect(widget.rect(), background);
        more(p);
    });
}

inline bool backdropStale(const QPixmap& backdrop, const QWidget& widget) {
    return backdrop.size() != widget.size() * widget.devicePixelRatioF();
}
