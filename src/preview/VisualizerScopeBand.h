#pragma once

// The area a round-capped, round-joined stroke of the scope's trace covers, as
// one simple polygon: per column, the top and bottom of the union of the discs
// at the trace's points and the bands along its segments. Filled, it looks as
// the stroke does at a plain polygon fill's cost; the stroker's overlapping
// round joins cost tens of milliseconds a frame on a rough signal.
// Rule: the trace's x never decreases; the band spans its first to last x.

#include <QPolygonF>

#include <array>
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
    // columns is never more than a quarter step off the stroke's. The band
    // comes as side-by-side pieces, each top edge left to right, then bottom
    // edge right to left: the toolkit's antialiasing rasterizer slows down
    // steeply with the length of one outline, and a rough signal's is long.
    // Pieces meet only at whole device pixels (x * dpr integral), where their
    // antialiased edges add up without a seam. The result lives until the next
    // call; the buffers are kept between frames.
    const QList<QPolygonF>& build(const QPolygonF& trace, double halfWidth, double step, double dpr = 1.0);

    // Columns per piece.
    static constexpr int PieceColumns = 16;

    // The covered interval at x, exactly, for the trace of the last build.
    Interval at(double x) const;

    // The area under the trace down to `bottom`, in pieces split as the band's
    // are (every PieceColumns device pixels), for the same reason.
    static void underTrace(const QPolygonF& trace, double bottom, double dpr, QList<QPolygonF>& pieces);

private:
    void refine(double xa, Interval a, double xb, Interval b, int depth);

    const QPolygonF* _trace = nullptr;
    double _r = 0.0;
    double _tolerance = 0.0;
    void closePiece();

    // Per segment, the corners of its rectangle (none for a segment of no
    // length), made once per build: `at` runs for every column.
    std::vector<std::array<QPointF, 4>> _corners;
    std::vector<bool> _hasBody;
    std::vector<QPointF> _tops, _bottoms;
    QList<QPolygonF> _pieces;
    qsizetype _used = 0;  // pieces filled so far in this build
};
