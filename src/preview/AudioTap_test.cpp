// AudioTap over containers holding MP3 tones made by ffmpeg; the test plays the
// player's part by feeding positions with setPosition, so nothing waits for
// real time: only for the decoder, under generous watchdogs.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "core/StowboxCore.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/AudioTap.h"
#include "preview/AudioTapFixture_test.h"
#include "preview/ContainerMediaDevice.h"
#include "preview/PreviewFixture_test.h"

namespace {

// The FFmpeg media back end of this Qt needs an audio device; ours decodes only.
const bool gstreamerBackend = qputenv("QT_MEDIA_BACKEND", "gstreamer");

constexpr int Watchdog = 30000;

// Runs the event loop until the condition holds, sleeping only while no event
// comes; false after the watchdog.
template <class Condition>
bool waitFor(Condition condition, int watchdogMs = Watchdog) {
    QElapsedTimer timer;
    timer.start();
    QTimer wake;  // the loop looks again at least this often
    wake.start(20);
    while (!condition()) {
        if (timer.elapsed() > watchdogMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// What came out of the tap, with the position it was given at the time.
struct Emitted {
    qint64 startUs;
    qint64 durationUs;
    qint64 positionMs;
};

}  // namespace

class AudioTapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aSineRaisesMidOnceThePositionReachesItAndDecaysOnPause();
    void seeksBackAndToTheMiddleBringTheLevelsBack();
    void emittedBuffersFollowThePositionAndNoneIsOlder();
    void anHourHoldsNoMoreThanTheDeviceBoundAndTwoSeconds();
    void stopEmptiesTheQueueAndAResetStopsTheTap();

private:
    // Connects a recorder that notes each buffer with the position fed so far.
    void record(AudioTap& tap, QList<Emitted>& emitted) {
        connect(&tap, &AudioTap::audioBufferReceived, this, [&emitted, this](const QAudioBuffer& buffer) {
            emitted.append({buffer.startTime(), buffer.duration(), position});
        });
    }
    void feed(AudioTap& tap, qint64 ms) {
        position = ms;
        tap.setPosition(ms);
    }
    // Feeds positions in steps until `ms` is reached, letting the decoder catch up.
    void playTo(AudioTap& tap, qint64 from, qint64 to, qint64 step = 100) {
        for (qint64 ms = from; ms <= to; ms += step) {
            feed(tap, ms);
            (void)waitFor([&] { return tap.heldMs() > 0 || !tap.isActive(); }, 2000);
        }
    }

    StowboxCore* core = nullptr;
    QTemporaryDir dir;
    quint64 sineId = 0;
    quint64 tenMinutesId = 0;
    quint64 hourId = 0;
    qint64 position = 0;
};

void AudioTapTest::initTestCase() {
    QVERIFY(gstreamerBackend);
    core = new StowboxCore();
    const QByteArray sine = audiotest::sineMp3(dir.filePath("sine.mp3"), 1000, 6);
    const QByteArray ten = audiotest::sineMp3(dir.filePath("ten.mp3"), 1000, 600, 8000, "24k");
    const QByteArray hour = audiotest::sineMp3(dir.filePath("hour.mp3"), 1000, 3600, 8000, "24k");
    QVERIFY2(!sine.isEmpty() && !ten.isEmpty() && !hour.isEmpty(), "ffmpeg made no fixture");
    QVERIFY(hour.size() > ContainerMediaDevice::minimumTarget);
    QVERIFY(previewtest::openFixture(dir.path(), "tones", {{"sine.mp3", sine}, {"ten.mp3", ten}, {"hour.mp3", hour}}));
    sineId = previewtest::topLevelId("sine.mp3");
    tenMinutesId = previewtest::topLevelId("ten.mp3");
    hourId = previewtest::topLevelId("hour.mp3");
    QVERIFY(sineId && tenMinutesId && hourId);
}

void AudioTapTest::cleanupTestCase() { delete core; }

void AudioTapTest::aSineRaisesMidOnceThePositionReachesItAndDecaysOnPause() {
    AudioTap tap;
    AudioLevelsAnalyzer analyzer;
    qint64 now = 0;
    analyzer.setClockSource([&] { return now; });
    connect(&tap, &AudioTap::audioBufferReceived, &analyzer, &AudioLevelsAnalyzer::onAudioBuffer);
    QSignalSpy emitted(&tap, &AudioTap::audioBufferReceived);
    tap.start(sineId);
    QVERIFY(tap.isActive());

    // Decoded, but not played: nothing leaves the tap.
    QVERIFY(waitFor([&] { return tap.heldMs() > 500; }, Watchdog));
    QCOMPARE(emitted.count(), 0);
    QCOMPARE(analyzer.levels().mid, 0.0f);

    tap.setPlaying(true);
    feed(tap, 0);
    QVERIFY(emitted.count() >= 1);
    playTo(tap, 0, 1000);
    // The lavfi sine is at -18 dB, which maps to 0.625.
    const AudioLevels playing = analyzer.levels();
    QVERIFY2(playing.mid > 0.55f, qPrintable(QString::number(playing.mid)));
    QVERIFY(playing.bass < 0.2f && playing.treble < 0.2f);

    tap.setPlaying(false);
    const int before = emitted.count();
    feed(tap, 1100);
    QCOMPARE(emitted.count(), before);
    now += 500;
    QVERIFY(analyzer.levels().mid < playing.mid * 0.25f);
}

void AudioTapTest::seeksBackAndToTheMiddleBringTheLevelsBack() {
    AudioTap tap;
    QList<Emitted> emitted;
    record(tap, emitted);
    tap.start(tenMinutesId);
    tap.setPlaying(true);
    playTo(tap, 0, 3000, 250);
    QVERIFY(!emitted.isEmpty());

    // Back: the decoder starts over and the buffers before 1 s are dropped.
    emitted.clear();
    feed(tap, 1000);
    QCOMPARE(tap.restarts(), 1);
    QVERIFY(waitFor([&] { return tap.heldMs() > 0; }, Watchdog));
    feed(tap, 1010);
    QVERIFY(!emitted.isEmpty());
    QVERIFY(emitted.first().startUs > 900 * 1000 && emitted.first().startUs <= 1010 * 1000);

    // To the middle: the decoder runs on through five minutes, dropping them.
    emitted.clear();
    feed(tap, 300000);
    QVERIFY(waitFor([&] { return tap.heldMs() > 0; }, Watchdog));
    feed(tap, 300020);
    QVERIFY(!emitted.isEmpty());
    QVERIFY(emitted.first().startUs >= 299000 * 1000);

    // And back once more from there.
    emitted.clear();
    feed(tap, 2000);
    QCOMPARE(tap.restarts(), 2);
    QVERIFY(waitFor([&] {
        feed(tap, 2000);
        return !emitted.isEmpty();
    }, Watchdog));
    QVERIFY(emitted.first().startUs < 2100 * 1000);
}

void AudioTapTest::emittedBuffersFollowThePositionAndNoneIsOlder() {
    AudioTap tap;
    QList<Emitted> emitted;
    record(tap, emitted);
    tap.start(sineId);
    tap.setPlaying(true);
    playTo(tap, 0, 2000, 37);
    // A jump forward inside what is held drops the buffers passed over.
    playTo(tap, 3500, 5000, 37);
    QVERIFY(emitted.size() > 20);
    for (qsizetype i = 0; i < emitted.size(); ++i) {
        const Emitted& e = emitted[i];
        QVERIFY2(e.startUs <= e.positionMs * 1000, qPrintable(QString::number(i)));
        QVERIFY2(e.startUs + e.durationUs >= e.positionMs * 1000, qPrintable(QString::number(i)));
        if (i > 0) QVERIFY(e.startUs > emitted[i - 1].startUs);
    }
    QVERIFY(std::none_of(emitted.begin(), emitted.end(),
                         [](const Emitted& e) { return e.startUs > 2100000 && e.startUs + e.durationUs < 3500000; }));
}

void AudioTapTest::anHourHoldsNoMoreThanTheDeviceBoundAndTwoSeconds() {
    AudioTap tap;
    int count = 0;
    connect(&tap, &AudioTap::audioBufferReceived, this, [&] { ++count; });
    tap.start(hourId);
    tap.setPlaying(true);
    qint64 mostHeldMs = 0, mostWindow = 0;
    // One position a second, the tap filling its two seconds between them.
    for (qint64 ms = 0; ms <= 3600000; ms += 1000) {
        feed(tap, ms);
        QVERIFY2(tap.isActive(), qPrintable(QString::number(ms)));
        (void)waitFor([&] { return tap.heldMs() >= AudioTap::AheadLimitMs - 200 || ms > 3597000; }, 2000);
        mostHeldMs = std::max(mostHeldMs, tap.heldMs());
        mostWindow = std::max(mostWindow, tap.device()->bufferLength());
    }
    QVERIFY(count > 3000);
    // One decoded buffer may end past the limit.
    QVERIFY2(mostHeldMs <= AudioTap::AheadLimitMs + 200, qPrintable(QString::number(mostHeldMs)));
    const qint64 deviceBound = ContainerMediaDevice::minimumTarget + ContainerMediaDevice::chunkSize +
                               ContainerMediaDevice::trimThreshold;
    QVERIFY2(mostWindow <= deviceBound, qPrintable(QString::number(mostWindow)));
}

void AudioTapTest::stopEmptiesTheQueueAndAResetStopsTheTap() {
    AudioTap tap;
    tap.start(sineId);
    QVERIFY(waitFor([&] { return tap.heldMs() > 0; }, Watchdog));
    const ContainerMediaDevice* device = tap.device();
    QVERIFY(device && device->readerRunning());
    tap.stop();
    QVERIFY(!tap.isActive());
    QCOMPARE(tap.heldMs(), 0);
    QVERIFY(!tap.device());
    tap.setPosition(100);  // stopped: stays stopped
    QVERIFY(!tap.isActive());

    tap.start(sineId);
    QVERIFY(tap.isActive());
    core->reset();
    QVERIFY(!tap.isActive());
    QCOMPARE(tap.heldMs(), 0);

    // A node the store does not hold (the container is gone) starts nothing.
    tap.start(sineId);
    QVERIFY(!tap.isActive());
}

QTEST_MAIN(AudioTapTest)
#include "AudioTap_test.moc"
