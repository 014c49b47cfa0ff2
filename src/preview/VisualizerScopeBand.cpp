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
        if (!_hasBody[size_t(i - 1)]) continue;
        const std::array<QPointF, 4>& corners = _corners[size_t(i - 1)];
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
    _tops.push_back(QPointF(xb, b.top));
    _bottoms.push_back(QPointF(xb, b.bottom));
}

void ScopeBand::closePiece() {
    if (_tops.size() < 2) return;
    if (_used == _pieces.size()) _pieces.append(QPolygonF());
    QPolygonF& piece = _pieces[_used++];
    piece.clear();
    piece.reserve(qsizetype(2 * _tops.size()));
    for (const QPointF& p : _tops) piece.append(p);
    for (auto p = _bottoms.crbegin(); p != _bottoms.crend(); ++p) piece.append(*p);
    // The next piece starts where this one ends.
    const QPointF top = _tops.back(), bottom = _bottoms.back();
    _tops.assign(1, top);
    _bottoms.assign(1, bottom);
}

const QList<QPolygonF>& ScopeBand::build(const QPolygonF& trace, double r, double step, double dpr) {
    _used = 0;
    _tops.clear();
    _bottoms.clear();
    if (!trace.isEmpty() && r > 0.0 && step > 0.0) {
        _trace = &trace;
        _r = r;
        _tolerance = 0.25 * step;
        _corners.resize(size_t(trace.size() - 1));
        _hasBody.assign(size_t(trace.size() - 1), false);
        for (qsizetype i = 1; i < trace.size(); ++i) {
            const QPointF a = trace[i - 1], b = trace[i];
            const QPointF d = b - a;
            const double length = std::hypot(d.x(), d.y());
            if (length <= 0.0) continue;
            const QPointF n(-d.y() * r / length, d.x() * r / length);
            _corners[size_t(i - 1)] = {a + n, b + n, b - n, a - n};
            _hasBody[size_t(i - 1)] = true;
        }

        const double x0 = trace.first().x();
        const double span = trace.last().x() - x0;
        const qsizetype columns = std::max<qsizetype>(1, qsizetype(std::ceil(span / step - 1e-9)));
        Interval previous = at(x0);
        _tops.push_back(QPointF(x0, previous.top));
        _bottoms.push_back(QPointF(x0, previous.bottom));
        for (qsizetype k = 1; k <= columns; ++k) {
            const double xa = x0 + span * double(k - 1) / double(columns);
            const double xb = x0 + span * double(k) / double(columns);
            const Interval next = at(xb);
            refine(xa, previous, xb, next, 0);
            previous = next;
            const double device = xb * dpr;
            if (k % PieceColumns == 0 && k < columns && std::abs(device - std::round(device)) < 1e-6) closePiece();
        }
        closePiece();
    }
    while (_pieces.size() > _used) _pieces.removeLast();
    return _pieces;
}

void ScopeBand::underTrace(const QPolygonF& trace, double bottom, double dpr, QList<QPolygonF>& pieces) {
    pieces.clear();
    if (trace.size() < 2 || dpr <= 0.0) return;
    const double x0 = trace.first().x(), x1 = trace.last().x();
    // The trace's height at x, on the segment from point j on (j advances).
    qsizetype j = 1;
    auto yAt = [&](double x) {
        while (j < trace.size() - 1 && trace[j].x() < x) ++j;
        const QPointF a = trace[j - 1], b = trace[j];
        return b.x() > a.x() ? a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x()) : b.y();
    };
    const double width = PieceColumns / dpr;
    double from = x0;
    qsizetype next = 0;  // first trace point not yet placed
    while (from < x1) {
        // Splits at whole device pixels only.
        double to = (std::floor(from * dpr / PieceColumns + 1e-9) + 1.0) * width;
        if (to >= x1 - 1e-9) to = x1;
        QPolygonF piece;
        piece.append(QPointF(from, yAt(from)));
        while (next < trace.size() && trace[next].x() <= from) ++next;
        while (next < trace.size() && trace[next].x() < to) piece.append(trace[next++]);
        piece.append(QPointF(to, to == x1 ? trace.last().y() : yAt(to)));
        piece.append(QPointF(to, bottom));
        piece.append(QPointF(from, bottom));
        pieces.append(piece);
        from = to;
    }
}
