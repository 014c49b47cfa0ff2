// Oscilloscope visualizer: trace window, grid and the glowing trace.
// Rule: samples outside [-1, 1] are drawn at the edges of the trace band.

#include "preview/VisualizerScope.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

ScopeVisualizer::ScopeVisualizer(QWidget* parent) : AudioVisualizer(parent) {}

ScopeVisualizer::Window ScopeVisualizer::traceWindow(const QList<float>& samples) {
    const qsizetype n = samples.size();
    qsizetype start = 0;
    if (n > TraceLength) {
        for (qsizetype i = 1; i < n - TraceLength; ++i) {
            if (samples[i - 1] <= 0.0f && samples[i] > 0.0f) {
                start = i;
                break;
            }
        }
    }
    return {start, std::min<qsizetype>(n - start, TraceLength)};
}

void ScopeVisualizer::paintEvent(QPaintEvent*) {
    const double w = width(), h = height();
    const double m = std::min(w, h);
    if (m < 8) return;
    const QPointF c(w / 2, h / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Background, grid and centre line only change with the size.
    if (backdropStale(_backdrop, *this)) {
        _backdrop = backdropPixmap(*this, 0.85 * m, QColor(0x10, 0x14, 0x18), QColor(0x05, 0x07, 0x09), [&](QPainter& p) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
            for (int k = 1; k <= 5; ++k) p.drawLine(QPointF(0, k * h / 6), QPointF(w, k * h / 6));
            for (int k = 1; k <= 7; ++k) p.drawLine(QPointF(k * w / 8, 0), QPointF(k * w / 8, h));
            p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
            p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        });
    }
    painter.drawPixmap(0, 0, _backdrop);
    if (m < 16) return;

    const Window window = traceWindow(_waveform);
    if (window.count < 2) {
        painter.setPen(QPen(withAlpha(accent(), 0.45), 1.6));
        painter.drawLine(QPointF(8, h / 2), QPointF(w - 8, h / 2));
        return;
    }

    const double band = 0.36 * h;
    _trace.resize(window.count);
    for (qsizetype j = 0; j < window.count; ++j) {
        const double s = std::clamp(_waveform[window.start + j], -1.0f, 1.0f);
        _trace[j] = QPointF(j * w / double(window.count - 1), h / 2 - s * band);
    }

    const double e = std::max<double>(isPlaying() ? 0.12 : 0.0, target().peak);
    // The area under the trace: the trace is a graph over x, so its pieces
    // never cross themselves.
    ScopeBand::underTrace(_trace, h / 2 + band, devicePixelRatioF(), _fill);
    QLinearGradient fillGradient(QPointF(0, h / 2 - band), QPointF(0, h / 2 + band));
    fillGradient.setColorAt(0.0, withAlpha(accent(), clamp01(0.3 + 0.2 * e)));
    fillGradient.setColorAt(0.5, withAlpha(accent(), 0.05));
    fillGradient.setColorAt(1.0, withAlpha(accent(), 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillGradient);
    for (const QPolygonF& piece : _fill) painter.drawPolygon(piece);

    // The glows and the core are round-capped, round-joined strokes of the
    // trace. Each is filled as the band the stroke covers: the same pixels,
    // without the stroker's overlapping joins, which cost tens of milliseconds
    // a frame at full size.
    struct Pass {
        int lighter;
        double alpha;
        double width;
    };
    const Pass passes[3] = {{120, clamp01(0.1 + 0.1 * e), std::max(0.03 * m, 8.0)},
                            {135, clamp01(0.3 + 0.25 * e), std::max(0.013 * m, 3.5)},
                            {175, 0.95, std::max(0.0045 * m, 1.6)}};
    const double column = 1.0 / devicePixelRatioF();
    for (const Pass& pass : passes) {
        painter.setBrush(flatBrush(withAlpha(accent().lighter(pass.lighter), pass.alpha)));
        for (const QPolygonF& piece : _band.build(_trace, pass.width / 2, column, devicePixelRatioF()))
            painter.drawPolygon(piece);
    }
}
