#pragma once

// The area a round-capped, round-joined stroke of the scope's trace covers, as
// one simple polygon: per column, the top and bottom of the union of the discs
// at the trace's points and the bands along its segments. Filled, it looks as
// the stroke does at a plain polygon fill's cost; the stroker's overlapping
// round joins cost tens of milliseconds a frame on a rough signal.
// Rule: the trace's x never decreases; the band spans its first to last x.

#include <QPolygonF>

#include <vector>

class ScopeBand {
public:
    struct Interval {
        double top;
        double bottom;
    };

    // The band of the trace stroked with a pen 2 * halfWidth wide. Columns lie
    // at most `step` apart, closer where the edge bends between them (the
    // notches between steep strokes), so that the straight edge between two
    // columns is never more than a quarter step off the stroke's. Top edge left
    // to right, then bottom edge right to left. The result lives until the next
    // call; the buffers are kept between frames.
    const QPolygonF& build(const QPolygonF& trace, double halfWidth, double step);

    // The covered interval at x, exactly, for the trace of the last build.
    Interval at(double x) const;

private:
    void refine(double xa, Interval a, double xb, Interval b, int depth);

    const QPolygonF* _trace = nullptr;
    double _r = 0.0;
    double _tolerance = 0.0;
    std::vector<QPointF> _bottoms;
    QPolygonF _band;
};
