// Costs of the audio preview's drawing and analysis: each visualizer's paint at
// 1280 x 720 against a bare gradient fill of the same image (the peer), the
// analyzer per 1024-frame buffer against a bare FFT, and through the audio tap
// over a container the time from play to `mid` rising and from a seek to the
// middle of a ten-minute file to levels returning (the position is fed as a
// player would; no audio device is needed).
// Goals: paint under 8 ms, analysis under 0.5 ms, levels within 100 ms of play
// and within 2 s of a seek.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

#include "core/StowboxCore.h"
#include "preview/AudioLevelsAnalyzer.h"
#include "preview/AudioTap.h"
#include "preview/Visualizer.h"

namespace {

QAudioBuffer stereoSineBuffer(int frame0) {
    QByteArray bytes(1024 * 2 * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < 1024; ++i) {
        const qint16 v = qint16(20000 * std::sin(2 * M_PI * 440 * (frame0 + i) / 44100.0));
        samples[2 * i] = v;
        samples[2 * i + 1] = v;
    }
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(2);
    format.setSampleRate(44100);
    return QAudioBuffer(bytes, format);
}

// A rough signal (a tone under noise): its steep steps are the hard case for
// the scope's trace, harder than any steady tone.
QList<float> roughWaveform() {
    QList<float> rough(1024);
    quint32 seed = 12345;
    for (int i = 0; i < rough.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = float(seed >> 8) / float(1 << 24) - 0.5f;
        rough[i] = 0.55f * float(std::sin(2 * M_PI * 220 * i / 44100.0)) + 0.5f * noise;
    }
    return rough;
}

void paintVisualizer(benchmark::State& state, const char* id, bool rough = false) {
    AudioLevelsAnalyzer analyzer;
    for (int i = 0; i < 4; ++i) analyzer.onAudioBuffer(stereoSineBuffer(i * 1024));
    std::unique_ptr<AudioVisualizer> v(createVisualizer(id, QColor(0x42, 0xA5, 0xF5), nullptr));
    v->resize(1280, 720);
    v->setPlaying(true);
    v->setLevels({0.7f, 0.6f, 0.5f, 0.6f});
    v->setWaveform(rough ? roughWaveform() : analyzer.waveform());
    v->setSpectrum(analyzer.spectrum());
    v->setProgress(0.3);
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        v->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintGradientPeer(benchmark::State& state) {
    QImage image(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(640, 360), 576);
        g.setColorAt(0, QColor(0x11, 0x14, 0x19));
        g.setColorAt(1, QColor(0x05, 0x06, 0x09));
        painter.fillRect(image.rect(), g);
    }
}
BENCHMARK(BM_PaintGradientPeer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintVisualizer, vinyl, "vinyl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintVisualizer, particles, "particles")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintVisualizer, radial, "radial")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintVisualizer, scope, "scope")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintVisualizer, scope_rough, "scope", true)->Unit(benchmark::kMillisecond);

void BM_AnalyzerPerBuffer(benchmark::State& state) {
    AudioLevelsAnalyzer analyzer;
    const QAudioBuffer buffer = stereoSineBuffer(0);
    for (auto _ : state) {
        analyzer.onAudioBuffer(buffer);
        benchmark::DoNotOptimize(analyzer.levels());
    }
}
BENCHMARK(BM_AnalyzerPerBuffer)->Unit(benchmark::kMicrosecond);

void BM_BareFftPeer(benchmark::State& state) {
    std::vector<double> re(1024), im(1024);
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) re[i] = std::sin(i * 0.1), im[i] = 0;
        fftInPlace(re, im);
        benchmark::DoNotOptimize(re.data());
    }
}
BENCHMARK(BM_BareFftPeer)->Unit(benchmark::kMicrosecond);

// The tap over a container: a ten-minute 1 kHz MP3 packed by the core.
struct TapFixture {
    QTemporaryDir dir;
    StowboxCore* core = nullptr;
    quint64 nodeId = 0;
    bool ready = false;
    qint64 coldFirstBufferMs = -1;  // start to first buffer, first decode of the process
    TapFixture();
};

bool waitFor(const std::function<bool()>& condition, int watchdogMs) {
    QElapsedTimer timer;
    timer.start();
    QTimer wake;
    wake.start(1);
    while (!condition()) {
        if (timer.elapsed() > watchdogMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

TapFixture::TapFixture() {
    const QString mp3 = dir.filePath("ten.mp3");
    if (QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                     "sine=frequency=1000:sample_rate=44100:duration=600", "-ac", "1", "-b:a", "64k",
                                     mp3}) != 0)
        return;
    core = new StowboxCore();
    bool added = false, created = false, loaded = false;
    QObject::connect(core, &StowboxCore::addFilesFinished, [&] { added = true; });
    QObject::connect(core, &StowboxCore::createStowboxFinished, [&] { created = true; });
    QObject::connect(core, &StowboxCore::loadStowboxFinished, [&] { loaded = true; });
    core->addFiles({mp3});
    if (!waitFor([&] { return added; }, 60000)) return;
    core->setName("bench");
    core->setDir(dir.path());
    core->saveStowbox();
    if (!waitFor([&] { return created; }, 60000)) return;
    core->loadStowbox(dir.filePath("bench.sbx"));
    if (!waitFor([&] { return loaded; }, 60000)) return;
    const orvik::Veltra::Node* node = core->findChild(0, "ten.mp3");
    nodeId = node ? node->id : 0;
    ready = nodeId != 0;
    if (!ready) return;
    // The first decode of a process loads the decoder's plugins and makes the
    // store's first read of the file; in the window the player has done both
    // before the tap starts. Its time is kept and shown beside the rows.
    AudioTap tap;
    bool first = false;
    QObject::connect(&tap, &AudioTap::audioBufferReceived, [&] { first = true; });
    QElapsedTimer clock;
    clock.start();
    tap.start(nodeId);
    tap.setPlaying(true);
    (void)waitFor([&] { return first; }, 20000);
    coldFirstBufferMs = clock.elapsed();
}

TapFixture& tapFixture() {
    static TapFixture fixture;
    return fixture;
}

// From start and play at position 0 to `mid` above 0.3, as the window feeds it,
// with the position running from the start (as if the player played at once:
// the tap's whole decoder start-up counts).
void BM_TapPlayToMidRising(benchmark::State& state) {
    TapFixture& fixture = tapFixture();
    if (!fixture.ready) return state.SkipWithError("no fixture");
    for (auto _ : state) {
        AudioTap tap;
        AudioLevelsAnalyzer analyzer;
        QObject::connect(&tap, &AudioTap::audioBufferReceived, &analyzer, &AudioLevelsAnalyzer::onAudioBuffer);
        QElapsedTimer clock;
        clock.start();
        tap.start(fixture.nodeId);
        tap.setPlaying(true);
        const bool rose = waitFor([&] {
            tap.setPosition(clock.elapsed());
            return analyzer.levels().mid > 0.3f;
        }, 10000);
        state.SetIterationTime(clock.elapsed() / 1000.0);
        if (!rose) state.SkipWithError("levels never rose");
    }
    state.counters["cold_first_buffer_ms"] = double(fixture.coldFirstBufferMs);
}
BENCHMARK(BM_TapPlayToMidRising)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From a seek to the middle (five minutes in) to `mid` above 0.3 again.
void BM_TapSeekToLevelsReturning(benchmark::State& state) {
    TapFixture& fixture = tapFixture();
    if (!fixture.ready) return state.SkipWithError("no fixture");
    for (auto _ : state) {
        AudioTap tap;
        AudioLevelsAnalyzer analyzer;
        QObject::connect(&tap, &AudioTap::audioBufferReceived, &analyzer, &AudioLevelsAnalyzer::onAudioBuffer);
        tap.start(fixture.nodeId);
        tap.setPlaying(true);
        QElapsedTimer clock;
        clock.start();
        qint64 base = 0;
        (void)waitFor([&] {
            tap.setPosition(base + clock.elapsed());
            return analyzer.levels().mid > 0.3f;
        }, 10000);
        // Let the levels sink, then jump.
        qint64 sinkNow = 0;
        analyzer.setClockSource([&] { return sinkNow; });
        sinkNow = 100000;
        (void)analyzer.levels();
        analyzer.setClockSource({});
        base = 300000;
        clock.restart();
        const bool back = waitFor([&] {
            tap.setPosition(base + clock.elapsed());
            return analyzer.levels().mid > 0.3f;
        }, 20000);
        state.SetIterationTime(clock.elapsed() / 1000.0);
        if (!back) state.SkipWithError("levels never returned");
    }
}
BENCHMARK(BM_TapSeekToLevelsReturning)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// "--snapshots=DIR": the frames the paint rows time, written as PNG files for
// a look by eye (before and after a change of the drawing), then no timing.
// The scope is also drawn with the rough signal, full size and small.
int writeSnapshots(const QString& dir) {
    AudioLevelsAnalyzer analyzer;
    for (int i = 0; i < 4; ++i) analyzer.onAudioBuffer(stereoSineBuffer(i * 1024));
    const QList<float> rough = roughWaveform();
    struct Shot {
        const char* id;
        const char* file;
        QSize size;
        QList<float> waveform;
    };
    const Shot shots[] = {{"vinyl", "vinyl", {1280, 720}, analyzer.waveform()},
                          {"particles", "particles", {1280, 720}, analyzer.waveform()},
                          {"radial", "radial", {1280, 720}, analyzer.waveform()},
                          {"scope", "scope", {1280, 720}, analyzer.waveform()},
                          {"scope", "scope-rough", {1280, 720}, rough},
                          {"scope", "scope-narrow", {300, 200}, rough}};
    for (const Shot& shot : shots) {
        std::unique_ptr<AudioVisualizer> v(createVisualizer(shot.id, QColor(0x42, 0xA5, 0xF5), nullptr));
        v->resize(shot.size);
        v->setPlaying(true);
        v->setLevels({0.7f, 0.6f, 0.5f, 0.6f});
        v->setWaveform(shot.waveform);
        v->setSpectrum(analyzer.spectrum());
        v->setProgress(0.3);
        QImage image(shot.size, QImage::Format_ARGB32_Premultiplied);
        v->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!image.save(QStringLiteral("%1/%2.png").arg(dir, QLatin1String(shot.file)))) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith("--snapshots="))
            return writeSnapshots(arg.mid(12));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
