// The scope's stroke band: its column intervals against a brute-force union of
// discs along the trace, and its filled polygon against the toolkit's own
// round-joined stroke of the same trace.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <cmath>

#include "preview/VisualizerScopeBand.h"

namespace {

QPolygonF sine(int points, double width, double periods, double amplitude, double centre) {
    QPolygonF t;
    for (int j = 0; j < points; ++j)
        t << QPointF(j * width / (points - 1), centre - amplitude * std::sin(2 * M_PI * periods * j / (points - 1)));
    return t;
}

// Spikes up and down at every point: the notches between steep strokes.
QPolygonF zigzag(int points, double width, double amplitude, double centre) {
    QPolygonF t;
    for (int j = 0; j < points; ++j)
        t << QPointF(j * width / (points - 1), centre + ((j % 2) ? amplitude : -amplitude) * (0.4 + 0.6 * ((j * 7) % 5) / 4.0));
    return t;
}

// The covered interval at x from discs placed densely along every segment.
ScopeBand::Interval bruteAt(const QPolygonF& t, double r, double x) {
    ScopeBand::Interval cover{1e300, -1e300};
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QPointF a = t[i - 1], b = t[i];
        if (x < std::min(a.x(), b.x()) - r || x > std::max(a.x(), b.x()) + r) continue;
        const int steps = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / 0.01)));
        for (int k = 0; k <= steps; ++k) {
            const QPointF p = a + (b - a) * (double(k) / steps);
            const double dx = x - p.x();
            if (std::abs(dx) > r) continue;
            const double s = std::sqrt(r * r - dx * dx);
            cover.top = std::min(cover.top, p.y() - s);
            cover.bottom = std::max(cover.bottom, p.y() + s);
        }
    }
    return cover;
}

QImage coverage(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

}  // namespace

class VisualizerScopeBandTest : public QObject {
    Q_OBJECT

private slots:
    void eachColumnIsTheStrokesIntervalThere_data();
    void eachColumnIsTheStrokesIntervalThere();
    void theFilledBandCoversWhatTheStrokeCovers_data();
    void theFilledBandCoversWhatTheStrokeCovers();
    void thePiecesUnderTheTraceAddUpToTheWholeArea_data();
    void thePiecesUnderTheTraceAddUpToTheWholeArea();
};

void VisualizerScopeBandTest::eachColumnIsTheStrokesIntervalThere_data() {
    QTest::addColumn<QPolygonF>("trace");
    QTest::addColumn<double>("r");
    QTest::newRow("sine, core") << sine(64, 160, 2, 40, 50) << 1.6;
    QTest::newRow("sine, wide glow") << sine(64, 160, 2, 40, 50) << 10.8;
    QTest::newRow("zigzag, thinnest") << zigzag(40, 100, 45, 50) << 0.8;
    QTest::newRow("zigzag, glow") << zigzag(40, 100, 45, 50) << 4.7;
    // Points further apart than the pen is wide: columns between them meet
    // only a segment's body.
    QTest::newRow("sparse") << QPolygonF({{0, 50}, {40, 10}, {41, 90}, {100, 50}}) << 3.0;
    QTest::newRow("repeated point") << QPolygonF({{0, 50}, {20, 20}, {20, 20}, {20, 80}, {60, 50}}) << 2.0;
}

void VisualizerScopeBandTest::eachColumnIsTheStrokesIntervalThere() {
    QFETCH(QPolygonF, trace);
    QFETCH(double, r);
    ScopeBand band;
    band.build(trace, r, 1.0);
    for (double x = trace.first().x(); x <= trace.last().x(); x += 0.37) {
        const ScopeBand::Interval exact = band.at(x), brute = bruteAt(trace, r, x);
        QVERIFY2(std::abs(exact.top - brute.top) < 0.02 && std::abs(exact.bottom - brute.bottom) < 0.02,
                 qPrintable(QStringLiteral("x %1: %2..%3, brute %4..%5")
                                .arg(x).arg(exact.top).arg(exact.bottom).arg(brute.top).arg(brute.bottom)));
    }
}

void VisualizerScopeBandTest::theFilledBandCoversWhatTheStrokeCovers_data() {
    QTest::addColumn<QPolygonF>("trace");
    QTest::addColumn<double>("width");
    QTest::newRow("sine, core") << sine(200, 240, 3, 50, 80) << 3.2;
    QTest::newRow("sine, glow") << sine(200, 240, 3, 50, 80) << 21.6;
    QTest::newRow("zigzag, core") << zigzag(96, 240, 60, 80) << 3.2;
    QTest::newRow("zigzag, inner glow") << zigzag(96, 240, 60, 80) << 9.4;
    // More points than columns.
    QTest::newRow("dense sine") << sine(512, 240, 9, 60, 80) << 3.2;
}

void VisualizerScopeBandTest::theFilledBandCoversWhatTheStrokeCovers() {
    QFETCH(QPolygonF, trace);
    QFETCH(double, width);
    // The stroke's caps reach past the trace's ends, the band stops there:
    // both are compared inside the trace's span only.
    const QSize size(240, 160);
    const QRect inside(0, 0, 240, 160);
    ScopeBand band;
    const QList<QPolygonF> pieces = band.build(trace, width / 2, 1.0);
    QVERIFY(pieces.size() > 1);
    const QImage filled = coverage(size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QPolygonF& piece : pieces) p.drawPolygon(piece);
    });
    const QImage stroked = coverage(size, [&](QPainter& p) {
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(trace);
    });
    long long total = 0, covered = 0;
    int worst = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int a = qAlpha(filled.pixel(x, y)), b = qAlpha(stroked.pixel(x, y));
            total += std::abs(a - b);
            covered += b;
            worst = std::max(worst, std::abs(a - b));
        }
    // Edge pixels differ a little in their antialiasing (by half a pixel at
    // most); a missing join, cap or side differs by whole pixels.
    const double share = double(total) / double(covered);
    QVERIFY2(share < 0.02 && worst < 192, qPrintable(QStringLiteral("differing share %1, worst pixel %2").arg(share).arg(worst)));
}

void VisualizerScopeBandTest::thePiecesUnderTheTraceAddUpToTheWholeArea_data() {
    QTest::addColumn<QPolygonF>("trace");
    QTest::addColumn<double>("dpr");
    QTest::newRow("zigzag") << zigzag(96, 240, 60, 80) << 1.0;
    QTest::newRow("sine, dense") << sine(512, 240, 9, 60, 80) << 1.0;
    QTest::newRow("sine, device pixels of 2") << sine(200, 240, 3, 50, 80) << 2.0;
    QTest::newRow("sine, device pixels of 1.5") << sine(200, 240, 3, 50, 80) << 1.5;
}

// Pieces that met off a pixel boundary would leave a faint line of partial
// coverage at the seam; a lost point would cut a sliver out of the area.
void VisualizerScopeBandTest::thePiecesUnderTheTraceAddUpToTheWholeArea() {
    QFETCH(QPolygonF, trace);
    QFETCH(double, dpr);
    QList<QPolygonF> pieces;
    ScopeBand::underTrace(trace, 150, dpr, pieces);
    QVERIFY(pieces.size() > 1);
    QPolygonF whole = trace;
    whole << QPointF(trace.last().x(), 150) << QPointF(trace.first().x(), 150);
    const QSize size(int(240 * dpr), int(160 * dpr));
    auto paint = [&](const QList<QPolygonF>& polygons) {
        return coverage(size, [&](QPainter& p) {
            p.scale(dpr, dpr);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (const QPolygonF& polygon : polygons) p.drawPolygon(polygon);
        });
    };
    const QImage split = paint(pieces), single = paint({whole});
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            worst = std::max(worst, std::abs(qAlpha(split.pixel(x, y)) - qAlpha(single.pixel(x, y))));
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("worst pixel %1").arg(worst)));
}

QTEST_GUILESS_MAIN(VisualizerScopeBandTest)
#include "VisualizerScopeBand_test.moc"
