// The stroked trace as a band of column intervals.
// Rule: every column gets the exact interval of the stroke's area there (the
// union of convex pieces, each cut exactly); only between columns is it linear.

#include "preview/VisualizerScopeBand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Halving a column gap at most this often: a sixteenth of a pixel.
constexpr int MaxRefine = 4;

}  // namespace

ScopeBand::Interval ScopeBand::at(double x) const {
    const QPolygonF& t = *_trace;
    const double r = _r;
    Interval cover{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    auto byX = [](const QPointF& p, double v) { return p.x() < v; };
    const qsizetype lo = std::lower_bound(t.cbegin(), t.cend(), x - r, byX) - t.cbegin();
    const qsizetype hi = std::lower_bound(t.cbegin(), t.cend(), x + r + 1e-12, byX) - t.cbegin() - 1;

    // The round joins and caps: a disc at every point within reach.
    for (qsizetype j = lo; j <= hi; ++j) {
        const double dx = x - t[j].x();
        const double s = std::sqrt(std::max(0.0, r * r - dx * dx));
        cover.top = std::min(cover.top, t[j].y() - s);
        cover.bottom = std::max(cover.bottom, t[j].y() + s);
    }
    // The body of each segment that can reach x (one with an end within reach,
    // or the one spanning x): its rectangle, cut at the crossings of its edges.
    for (qsizetype i = std::max<qsizetype>(1, lo); i <= std::min<qsizetype>(t.size() - 1, hi + 1); ++i) {
        const QPointF a = t[i - 1], b = t[i];
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0.0) continue;
        const QPointF n(-d.y() * r / length, d.x() * r / length);
        const QPointF corners[4] = {a + n, b + n, b - n, a - n};
        for (int e = 0; e < 4; ++e) {
            const QPointF p = corners[e], q = corners[(e + 1) % 4];
            if (p.x() == q.x() || x < std::min(p.x(), q.x()) || x > std::max(p.x(), q.x())) continue;
            const double y = p.y() + (x - p.x()) * (q.y() - p.y()) / (q.x() - p.x());
            cover.top = std::min(cover.top, y);
            cover.bottom = std::max(cover.bottom, y);
        }
    }
    return cover;
}

void ScopeBand::refine(double xa, Interval a, double xb, Interval b, int depth) {
    if (depth < MaxRefine) {
        const double xm = 0.5 * (xa + xb);
        const Interval m = at(xm);
        if (std::abs(m.top - 0.5 * (a.top + b.top)) > _tolerance ||
            std::abs(m.bottom - 0.5 * (a.bottom + b.bottom)) > _tolerance) {
            refine(xa, a, xm, m, depth + 1);
            refine(xm, m, xb, b, depth + 1);
            return;
        }
    }
    _band.append(QPointF(xb, b.top));
    _bottoms.push_back(QPointF(xb, b.bottom));
}

const QPolygonF& ScopeBand::build(const QPolygonF& trace, double r, double step) {
    _band.clear();
    _bottoms.clear();
    if (trace.isEmpty() || r <= 0.0 || step <= 0.0) return _band;
    _trace = &trace;
    _r = r;
    _tolerance = 0.25 * step;

    const double x0 = trace.first().x();
    const double span = trace.last().x() - x0;
    const qsizetype columns = std::max<qsizetype>(1, qsizetype(std::ceil(span / step - 1e-9)));
    Interval previous = at(x0);
    _band.append(QPointF(x0, previous.top));
    _bottoms.push_back(QPointF(x0, previous.bottom));
    for (qsizetype k = 1; k <= columns; ++k) {
        const double xa = x0 + span * double(k - 1) / double(columns);
        const double xb = x0 + span * double(k) / double(columns);
        const Interval next = at(xb);
        refine(xa, previous, xb, next, 0);
        previous = next;
    }
    _band.reserve(2 * _band.size());
    for (auto p = _bottoms.crbegin(); p != _bottoms.crend(); ++p) _band.append(*p);
    return _band;
}
