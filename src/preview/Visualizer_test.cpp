// The visualizers with a clock of the test's own: the factory table, accent
// handling, the size guard, the frame step, the kick, the shared label image,
// the vinyl's arm, platter and sheen, the radial bars and the scope's window.

#include <QImage>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "preview/Visualizer.h"
#include "preview/VisualizerLabel.h"
#include "preview/VisualizerParticles.h"
#include "preview/VisualizerRadial.h"
#include "preview/VisualizerScope.h"
#include "preview/VisualizerVinyl.h"

// Reads and drives the private state of the visualizers.
class VisualizerTester {
public:
    // Runs one frame synchronously, without the event loop. The length of the step comes from the
    // visualizer's clock source, so a test that moves its own clock decides how much time each
    // tick sees.
    static void tick(AudioVisualizer* v) { v->onFrame(); }
    static bool ticking(AudioVisualizer* v) { return v->_frameTimer->isActive(); }
    // Only for particles, radial and vinyl: a visualizer that fails the first two casts is taken
    // to be a vinyl and dereferenced unchecked. Callers must keep a scope out, here and in peak()
    // and clearKick().
    static float kick(AudioVisualizer* v) {
        if (auto* p = qobject_cast<ParticlesVisualizer*>(v)) return p->_kick;
        if (auto* r = qobject_cast<RadialVisualizer*>(v)) return r->_kick;
        return qobject_cast<VinylVisualizer*>(v)->_kick;
    }
    static QColor accent(AudioVisualizer* v) { return v->_accent; }
    static float peak(AudioVisualizer* v) {
        if (auto* p = qobject_cast<ParticlesVisualizer*>(v)) return p->_shown.peak;
        if (auto* r = qobject_cast<RadialVisualizer*>(v)) return r->_shown.peak;
        return qobject_cast<VinylVisualizer*>(v)->_shown.peak;
    }
    static void clearKick(AudioVisualizer* v) {
        if (auto* p = qobject_cast<ParticlesVisualizer*>(v)) p->_kick = 0;
        else if (auto* r = qobject_cast<RadialVisualizer*>(v)) r->_kick = 0;
        else qobject_cast<VinylVisualizer*>(v)->_kick = 0;
    }
    // A pixmap gets a new cache key when its contents are replaced or changed, so an equal key
    // before and after a call shows that the sprite was not rebuilt.
    static qint64 spriteKey(ParticlesVisualizer* p) { return p->_sprite.cacheKey(); }
    static float time(ParticlesVisualizer* p) { return p->_time; }
    static double rotation(RadialVisualizer* r) { return r->_rotation; }
    static QList<float> bars(RadialVisualizer* r) { return r->_bars; }
    static double speed(VinylVisualizer* v) { return v->_speed; }
    static double progress(VinylVisualizer* v) { return v->_progress; }
    // Sets the flag together with the null pixmap, so that the label counts as already loaded and
    // the next paint has to do without an image.
    static void dropLabel(VinylVisualizer* v) {
        v->_label = QPixmap();
        v->_labelLoaded = true;
    }
};

namespace {

// The rows of the accent, size guard and show tests. An id added here runs through all three, but
// the factory table lists its own rows.
const QStringList kinds = {"particles", "vinyl", "radial", "scope"};

// Any pixel still magenta afterwards was not painted. DrawWindowBackground is left out of the
// flags on purpose: with it the widget's background would cover the fill before the visualizer
// paints, and the size guard could not be observed.
QImage rendered(AudioVisualizer* v, const QSize& size) {
    v->resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    v->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Samples before index are -0.5 and those from index on are 0.5, so for 0 < index < length the
// only rising crossing is at index itself.
QList<float> risingCrossingAt(int length, int index) {
    QList<float> samples(length, -0.5f);
    for (int i = index; i < length; ++i) samples[i] = 0.5f;
    return samples;
}

}  // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot ending in _data,
// which supplies its rows. Rename the two together, or the test loses its rows and QFETCH fails.
class VisualizerTest : public QObject {
    Q_OBJECT

private slots:
    void theFactoryMakesExactlyTheFourKinds_data();
    void theFactoryMakesExactlyTheFourKinds();
    void anInvalidAccentKeepsThePreviousOne_data();
    void anInvalidAccentKeepsThePreviousOne();
    void aWidgetUnderEightPixelsPaintsNothing_data();
    void aWidgetUnderEightPixelsPaintsNothing();
    void aLateTickAdvancesATenthOfASecond();
    void onlyAShownVisualizerTicksAndItStepsFromTheShow_data();
    void onlyAShownVisualizerTicksAndItStepsFromTheShow();
    void aBassRiseOfMoreThanATenthKicks_data();
    void aBassRiseOfMoreThanATenthKicks();
    void theLabelImageIsSharedAndAMissingOneIsLookedForOnce();
    void vinylArmPlatterSheenAndLabelFallback();
    void radialBarsWidthGrowthAndRemoval();
    void scopeStartsAtARisingCrossingWithinItsWindow_data();
    void scopeStartsAtARisingCrossingWithinItsWindow();
    void scopeDrawsTheFlatLineOrOnlyTheGridWhenSmall();
};

void VisualizerTest::theFactoryMakesExactlyTheFourKinds_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("className");
    QTest::newRow("particles") << "particles" << "ParticlesVisualizer";
    QTest::newRow("vinyl") << "vinyl" << "VinylVisualizer";
    QTest::newRow("radial") << "radial" << "RadialVisualizer";
    QTest::newRow("scope") << "scope" << "ScopeVisualizer";
    // An empty class name stands for "the factory must return null". This row pins that ids are
    // compared with case.
    QTest::newRow("Particles (case)") << "Particles" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("none") << "none" << "";
}

void VisualizerTest::theFactoryMakesExactlyTheFourKinds() {
    QFETCH(QString, id);
    QFETCH(QString, className);
    QWidget parent;
    const QColor accent(200, 30, 40);
    // The stack parent owns the visualizer and deletes it at the end of the test. The tests that
    // pass a null parent hold the result in a unique_ptr instead.
    AudioVisualizer* v = createVisualizer(id, accent, &parent);
    if (className.isEmpty()) {
        QVERIFY(!v);
        return;
    }
    QVERIFY(v);
    QCOMPARE(QString(v->metaObject()->className()), className);
    QVERIFY(v->inherits("AudioVisualizer"));
    QCOMPARE(v->parent(), &parent);
    QCOMPARE(VisualizerTester::accent(v), accent);
}

void VisualizerTest::anInvalidAccentKeepsThePreviousOne_data() {
    QTest::addColumn<QString>("id");
    for (const QString& kind : kinds) QTest::newRow(qPrintable(kind)) << kind;
}

void VisualizerTest::anInvalidAccentKeepsThePreviousOne() {
    QFETCH(QString, id);
    std::unique_ptr<AudioVisualizer> v(createVisualizer(id, QColor(10, 200, 10), nullptr));
    auto* particles = qobject_cast<ParticlesVisualizer*>(v.get());
    // Only the particles have a sprite to compare; the other kinds check the accent alone.
    const qint64 sprite = particles ? VisualizerTester::spriteKey(particles) : 0;
    v->setAccentColor(QColor());
    QCOMPARE(VisualizerTester::accent(v.get()), QColor(10, 200, 10));
    if (particles) QCOMPARE(VisualizerTester::spriteKey(particles), sprite);
}

void VisualizerTest::aWidgetUnderEightPixelsPaintsNothing_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QSize>("size");
    for (const QString& kind : kinds) {
        QTest::newRow(qPrintable(kind + " 7 high")) << kind << QSize(200, 7);
        QTest::newRow(qPrintable(kind + " 7 wide")) << kind << QSize(7, 200);
    }
}

void VisualizerTest::aWidgetUnderEightPixelsPaintsNothing() {
    QFETCH(QString, id);
    QFETCH(QSize, size);
    std::unique_ptr<AudioVisualizer> v(createVisualizer(id, QColor(Qt::red), nullptr));
    QImage untouched(size, QImage::Format_ARGB32);
    untouched.fill(Qt::magenta);
    QCOMPARE(rendered(v.get(), size), untouched);
    // Raises just the short side to the limit: 200x7 becomes 200x8 and 7x200 becomes 8x200. Pixel
    // (4, 4) lies inside both, and one that is no longer magenta proves that painting starts at
    // exactly 8.
    QImage eight = rendered(v.get(), QSize(std::max(size.width(), 8), std::max(size.height(), 8)));
    QVERIFY(eight.pixelColor(4, 4) != QColor(Qt::magenta));
}

void VisualizerTest::aLateTickAdvancesATenthOfASecond() {
    qint64 now = 5000;
    ParticlesVisualizer particles;
    // The clock captures now by reference, so each later change of now moves both visualizers. It
    // is set before now advances, which makes 5000 the start of the first step.
    particles.setClockSource([&] { return now; });
    RadialVisualizer radial;
    radial.setClockSource([&] { return now; });
    radial.setPlaying(true);
    now += 2000;
    VisualizerTester::tick(&particles);
    VisualizerTester::tick(&radial);
    // 2 s have passed but the step is cut to 0.1 s. The radial rotation is checked by the same
    // step: 0.01 for 0.1 s of playing.
    QCOMPARE(VisualizerTester::time(&particles), 0.1f);
    QVERIFY(std::abs(VisualizerTester::rotation(&radial) - 0.01) < 1e-12);
    now += 16;
    VisualizerTester::tick(&particles);
    // The 1.9 s cut from the previous step are dropped, not carried over: the next 16 ms give 0.1
    // + 0.016 = 0.116, where a carried rest would have given another full 0.1.
    QVERIFY(std::abs(VisualizerTester::time(&particles) - 0.116f) < 1e-6f);
}

void VisualizerTest::onlyAShownVisualizerTicksAndItStepsFromTheShow_data() {
    QTest::addColumn<QString>("id");
    for (const QString& kind : kinds) QTest::newRow(qPrintable(kind)) << kind;
}

void VisualizerTest::onlyAShownVisualizerTicksAndItStepsFromTheShow() {
    QFETCH(QString, id);
    std::unique_ptr<AudioVisualizer> v(createVisualizer(id, QColor(Qt::blue), nullptr));
    qint64 now = 1000;
    v->setClockSource([&] { return now; });
    QVERIFY(!VisualizerTester::ticking(v.get()));
    now += 50000;  // a long time hidden
    v->show();
    QVERIFY(VisualizerTester::ticking(v.get()));
    v->setLevels({0, 0, 0, 1});
    // One 16 ms step towards a peak of 1 gives 1 - e^(-0.32), about 0.274. Had the 50 s of hiding
    // counted, the clamped 0.1 s step would give 1 - e^(-2), about 0.865, far outside the
    // tolerance.
    now += 16;
    VisualizerTester::tick(v.get());
    // 16 ms of rise, not the 0.1 s a step from the construction would give.
    if (id != "scope") QVERIFY(std::abs(VisualizerTester::peak(v.get()) - (1 - std::exp(-0.016 / 0.05))) < 1e-5);
    v->hide();
    QVERIFY(!VisualizerTester::ticking(v.get()));
}

void VisualizerTest::aBassRiseOfMoreThanATenthKicks_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<float>("kick");
    // The expected values correspond to 1.3 times the rise for particles and 1.2 times for vinyl
    // and radial: a rise of 0.6 gives 0.78 and 0.72. The full rise in the capped row would come to
    // 1.3 and is held at 1.
    QTest::newRow("particles 0.2 to 0.8") << "particles" << 0.2f << 0.8f << 0.78f;
    QTest::newRow("vinyl 0.2 to 0.8") << "vinyl" << 0.2f << 0.8f << 0.72f;
    QTest::newRow("radial 0.2 to 0.8") << "radial" << 0.2f << 0.8f << 0.72f;
    QTest::newRow("particles capped at 1") << "particles" << 0.0f << 1.0f << 1.0f;
    QTest::newRow("a rise of 0.1 adds nothing") << "particles" << 0.0f << 0.1f << 0.0f;
    QTest::newRow("a fall adds nothing") << "vinyl" << 0.8f << 0.2f << 0.0f;
}

void VisualizerTest::aBassRiseOfMoreThanATenthKicks() {
    QFETCH(QString, id);
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(float, kick);
    std::unique_ptr<AudioVisualizer> v(createVisualizer(id, QColor(Qt::blue), nullptr));
    qint64 now = 100;
    v->setClockSource([&] { return now; });
    v->setLevels({from, 0, 0, 0});
    VisualizerTester::tick(v.get());
    // The first tick is there to make "from" the previous bass level, and that may be a rise with
    // a kick of its own. Clearing it leaves only the kick of the second change to measure.
    VisualizerTester::clearKick(v.get());
    v->setLevels({to, 0, 0, 0});
    VisualizerTester::tick(v.get());  // no time passed: no decay yet
    QVERIFY2(std::abs(VisualizerTester::kick(v.get()) - kick) < 1e-5f,
             qPrintable(QString::number(VisualizerTester::kick(v.get()))));
    now += 450;  // clamped to 0.1 s of decay
    VisualizerTester::tick(v.get());
    // The level has not changed since the last tick, so nothing is added and only the decay shows:
    // e^(-0.1/0.45), about 0.80, takes 0.78 to about 0.62. Without the clamp, 450 ms would leave
    // e^(-1), about 0.37 of it.
    QVERIFY(std::abs(VisualizerTester::kick(v.get()) - kick * std::exp(-0.1 / 0.45)) < 1e-5f);
}

void VisualizerTest::theLabelImageIsSharedAndAMissingOneIsLookedForOnce() {
    const QPixmap first = visualizerLabelPixmap();
    const QPixmap second = visualizerLabelPixmap();
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(1024, 1024));
    // Equal cache keys mean that both pixmaps share the same data, not merely equal pixels.
    QCOMPARE(first.cacheKey(), second.cacheKey());

    VisualizerLabel missing(QStringList{":/app/icons/noSuchLabel", ":/nothing/here"});
    QVERIFY(missing.pixmap().isNull());
    QVERIFY(missing.pixmap().isNull());
    // Two requests, one lookup: a failed search has to be remembered too, or a missing image would
    // be searched for again at each request.
    QCOMPARE(missing.lookups(), 1);

    VisualizerLabel fallback(QStringList{":/app/icons/noSuchLabel", ":/app/icons/pngIcon"});
    QVERIFY(!fallback.pixmap().isNull());
}

void VisualizerTest::vinylArmPlatterSheenAndLabelFallback() {
    VinylVisualizer vinyl;
    // Progress is clamped to 0..1 before it places the arm: -0.5 counts as 0 and gives 0.86, 3.0
    // counts as 1 and gives 0.40, and 0.5 lies midway at 0.63.
    for (auto [given, distance] : {std::pair{-0.5, 0.86}, std::pair{3.0, 0.40}, std::pair{0.5, 0.63}}) {
        vinyl.setProgress(given);
        QVERIFY(std::abs(VinylVisualizer::stylusDistance(VisualizerTester::progress(&vinyl)) - distance) < 1e-12);
    }

    qint64 now = 0;
    vinyl.setClockSource([&] { return now; });
    vinyl.setPlaying(true);
    // 16 s in frames of 16 ms, long enough for the platter to come within 1e-6 of its running
    // speed. A single jump of the clock would count as 0.1 s at most.
    for (int i = 0; i < 1000; ++i) {
        now += 16;
        VisualizerTester::tick(&vinyl);
    }
    const double running = VisualizerTester::speed(&vinyl);
    QVERIFY(std::abs(running - VinylVisualizer::RunningSpeed) < 1e-6);
    vinyl.setPlaying(false);
    for (int i = 0; i < 3000 / 16; ++i) {
        now += 16;
        VisualizerTester::tick(&vinyl);
    }
    // 3000 / 16 is 187 whole frames, or 2992 ms; this last step adds the remaining 8 ms. After
    // exactly 3 s the speed should have fallen to e^(-3/1.4), about 0.117 of what it was.
    now += 3000 - (3000 / 16) * 16;
    VisualizerTester::tick(&vinyl);
    QVERIFY(std::abs(VisualizerTester::speed(&vinyl) / running - std::exp(-3.0 / 1.4)) < 1e-3);

    QCOMPARE(VinylVisualizer::sheenAlpha(1.0f, 1.0f), 25);
    QCOMPARE(VinylVisualizer::sheenAlpha(0.0f, 0.0f), 11);

    // Without any label image the label's centre is the accent disc.
    vinyl.setAccentColor(QColor(0, 0, 255));
    VisualizerTester::dropLabel(&vinyl);
    const QImage image = rendered(&vinyl, QSize(300, 300));
    const QColor centre = image.pixelColor(150, 150);
    QVERIFY2(centre.blue() > 200 && centre.red() < 60, qPrintable(centre.name()));
}

void VisualizerTest::radialBarsWidthGrowthAndRemoval() {
    // The bar takes 0.52 of its share of a circle of radius 63.9, about 3.26 for 64 bars. With 8
    // bars the same formula gives about 26 and is capped at 7; with 1000 it gives about 0.21 and
    // is raised to 1.6.
    QVERIFY(std::abs(RadialVisualizer::barWidth(300, 64) - 0.52 * 2 * std::numbers::pi * 63.9 / 64) < 1e-9);
    QCOMPARE(RadialVisualizer::barWidth(300, 8), 7.0);
    QCOMPARE(RadialVisualizer::barWidth(300, 1000), 1.6);

    RadialVisualizer radial;
    radial.setSpectrum(QList<float>(64, 1.0f));
    VisualizerTester::tick(&radial);
    // Each frame covers 0.45 of the remaining distance: 0 to 0.45, then 0.45 + 0.45 * 0.55 =
    // 0.6975. The growth goes by frames and not by time, so this test needs no clock of its own.
    QCOMPARE(VisualizerTester::bars(&radial), QList<float>(64, 0.45f));
    VisualizerTester::tick(&radial);
    for (float bar : VisualizerTester::bars(&radial)) QVERIFY(std::abs(bar - 0.6975f) < 1e-6f);
    // An empty spectrum removes the bars at the next frame instead of letting them shrink, and the
    // render below then paints with no bars at all.
    radial.setSpectrum({});
    VisualizerTester::tick(&radial);
    QVERIFY(VisualizerTester::bars(&radial).isEmpty());
    QVERIFY(!rendered(&radial, QSize(120, 120)).isNull());
}

void VisualizerTest::scopeStartsAtARisingCrossingWithinItsWindow_data() {
    QTest::addColumn<QList<float>>("samples");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // The window is 512 samples and must fit behind its start, so the search ends before length -
    // 512: at 600 samples, 87 is the last start accepted and 88 is not. With 512 samples or fewer
    // there is no room to search and the window starts at 0.
    QTest::newRow("1024, crossing at 300") << risingCrossingAt(1024, 300) << 300 << 512;
    QTest::newRow("1024, crossing at 511") << risingCrossingAt(1024, 511) << 511 << 512;
    QTest::newRow("1024, crossing at 512 is beyond the search") << risingCrossingAt(1024, 512) << 0 << 512;
    QTest::newRow("600, crossing at 87") << risingCrossingAt(600, 87) << 87 << 512;
    QTest::newRow("600, crossing at 88 is beyond the search") << risingCrossingAt(600, 88) << 0 << 512;
    QTest::newRow("512 samples start at 0") << risingCrossingAt(512, 10) << 0 << 512;
    QTest::newRow("one sample") << QList<float>{0.3f} << 0 << 1;
    QTest::newRow("none") << QList<float>{} << 0 << 0;
}

void VisualizerTest::scopeStartsAtARisingCrossingWithinItsWindow() {
    QFETCH(QList<float>, samples);
    QFETCH(int, start);
    QFETCH(int, count);
    const ScopeVisualizer::Window window = ScopeVisualizer::traceWindow(samples);
    QCOMPARE(int(window.start), start);
    QCOMPARE(int(window.count), count);
}

void VisualizerTest::scopeDrawsTheFlatLineOrOnlyTheGridWhenSmall() {
    ScopeVisualizer scope;
    scope.setAccentColor(QColor(0, 0, 255));
    QList<float> sine(1024);
    for (int i = 0; i < 1024; ++i) sine[i] = float(std::sin(i * 0.05));

    // One sample: the accent line, 8 pixels short of either side.
    scope.setWaveform({0.9f});
    // Row 50 is the middle of the height: a single sample is drawn as a flat line there, whatever
    // its value of 0.9. Column 3 lies in the 8 pixel margin and must stay dark.
    const QImage line = rendered(&scope, QSize(200, 100));
    QVERIFY(line.pixelColor(100, 50).blue() > 60);
    QVERIFY(line.pixelColor(3, 50).blue() < 40);
    scope.setWaveform({});
    QCOMPARE(rendered(&scope, QSize(200, 100)), line);

    // Under 16 pixels the trace is left out: a sine draws the same as nothing.
    const QImage grid = rendered(&scope, QSize(200, 15));
    scope.setWaveform(sine);
    QCOMPARE(rendered(&scope, QSize(200, 15)), grid);
    scope.setWaveform({});
    // 16 is the first height with a trace, so the empty waveform's flat line and the sine must
    // differ here although they agreed at 15.
    const QImage quiet = rendered(&scope, QSize(200, 16));
    scope.setWaveform(sine);
    QVERIFY(rendered(&scope, QSize(200, 16)) != quiet);
}

// Builds the application object that widgets and pixmaps need before running the slots. The moc
// include has to follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(VisualizerTest)
#include "Visualizer_test.moc"
