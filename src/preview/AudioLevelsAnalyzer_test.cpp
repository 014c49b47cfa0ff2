// AudioLevelsAnalyzer against a direct DFT of the same windows: sample
// conversions, the kept window, band levels, the spectrum's span and bins,
// and the decay with a clock of the test's own. fftInPlace against a direct DFT.

#include <QAudioBuffer>
#include <QAudioFormat>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "preview/AudioLevelsAnalyzer.h"

// Feeds synthetic buffers to the analyzer and compares what it reports with figures worked out
// separately here. floatBuffer, sine and noise make the input; directMagnitudes, mappedLevels and
// expectedLevels repeat the analysis by a slow direct transform, mapping and smoothing window
// after window. Tests that step through elapsed time replace the clock with a local variable they
// move by hand. The metatype declaration lets SampleFormat serve as a column type in the test
// tables. Changing a constant or curve in the analyzer means changing its copy here too.
Q_DECLARE_METATYPE(QAudioFormat::SampleFormat)

namespace {

QAudioFormat formatOf(QAudioFormat::SampleFormat sample, int channels, int rate) {
    QAudioFormat format;
    format.setSampleFormat(sample);
    format.setChannelCount(channels);
    format.setSampleRate(rate);
    return format;
}

// QByteArray copies the samples, so the buffer stays valid after the list is gone.
QAudioBuffer floatBuffer(const QList<float>& mono, int rate) {
    const QByteArray bytes(reinterpret_cast<const char*>(mono.constData()), mono.size() * qsizetype(sizeof(float)));
    return QAudioBuffer(bytes, formatOf(QAudioFormat::Float, 1, rate));
}

// firstFrame carries the phase on from one buffer to the next: 1000 Hz at 48000 Hz has a 48-frame
// period, so 1024 frames end a third of the way into a cycle.
QList<float> sine(double hz, double amplitude, int rate, int frames, int firstFrame = 0) {
    QList<float> out(frames);
    for (int i = 0; i < frames; ++i)
        out[i] = float(amplitude * std::sin(2 * std::numbers::pi * hz * (firstFrame + i) / rate));
    return out;
}

// A fixed seed gives the same samples on each run, so a failing row can be repeated.
QList<float> noise(int frames, quint32 seed) {
    QRandomGenerator random(seed);
    QList<float> out(frames);
    for (float& v : out) v = float(random.generateDouble() * 2 - 1);
    return out;
}

// Magnitudes (already divided by 256) of the Hann-windowed samples zero-padded
// to 1024 points, by the textbook DFT.
std::vector<double> directMagnitudes(const QList<float>& window) {
    // Needs at least two samples, since the Hann term divides by n - 1; the callers pass 256 or
    // more.
    const qsizetype n = window.size();
    std::vector<double> mags(512, 0.0);
    for (int k = 0; k < 512; ++k) {
        std::complex<double> sum;
        for (qsizetype i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / double(n - 1));
            sum += hann * double(window[i]) * std::polar(1.0, -2 * std::numbers::pi * k * i / 1024.0);
        }
        mags[k] = std::abs(sum) / 256.0;
    }
    return mags;
}

double levelOf(double x) { return std::clamp((20 * std::log10(x + 1e-7) + 48) / 48, 0.0, 1.0); }

// The mapped band peaks and overall level of one window.
AudioLevels mappedLevels(const QList<float>& window, int rate) {
    const std::vector<double> mags = directMagnitudes(window);
    double bands[3] = {0, 0, 0};
    for (int k = 1; k < 512; ++k) {
        const double f = k * rate / 1024.0;
        if (f < 20) continue;
        // Band -1 drops 8000 Hz and above: at 48000 Hz a bin is 46.875 Hz wide, so bin 170
        // (7968.75 Hz) is the last to count as treble and 171 is left out.
        const int band = f < 250 ? 0 : (f < 2000 ? 1 : (f < 8000 ? 2 : -1));
        if (band >= 0) bands[band] = std::max(bands[band], mags[k]);
    }
    double squares = 0;
    for (float v : window) squares += double(v) * v;
    const double rms = std::sqrt(squares / window.size());
    return {float(levelOf(bands[0])), float(levelOf(bands[1])), float(levelOf(bands[2])), float(levelOf(rms * 1.4))};
}

float smoothedTowards(float old, float fresh) { return old + (fresh - old) * (fresh > old ? 0.55f : 0.1f); }

// The levels after analysing each window in turn from zero.
AudioLevels expectedLevels(const QList<QList<float>>& windows, int rate) {
    AudioLevels levels;
    for (const QList<float>& window : windows) {
        const AudioLevels m = mappedLevels(window, rate);
        // The old levels are read on the right before the assignment replaces them; the braces
        // rely on the field order bass, mid, treble, peak.
        levels = {smoothedTowards(levels.bass, m.bass), smoothedTowards(levels.mid, m.mid),
                  smoothedTowards(levels.treble, m.treble), smoothedTowards(levels.peak, m.peak)};
    }
    return levels;
}

// The default tolerance covers rounding differences between two ways of computing a level; the
// decay test, which merely scales earlier results, passes a tighter one.
void compareLevels(const AudioLevels& actual, const AudioLevels& expected, float tolerance = 1e-4f) {
    QVERIFY2(std::abs(actual.bass - expected.bass) < tolerance, qPrintable(QString::number(actual.bass)));
    QVERIFY2(std::abs(actual.mid - expected.mid) < tolerance, qPrintable(QString::number(actual.mid)));
    QVERIFY2(std::abs(actual.treble - expected.treble) < tolerance, qPrintable(QString::number(actual.treble)));
    QVERIFY2(std::abs(actual.peak - expected.peak) < tolerance, qPrintable(QString::number(actual.peak)));
}

}  // namespace

// Tests of the analyzer create their own instance, because smoothing makes a result depend on the
// buffers that came before.
class AudioLevelsAnalyzerTest : public QObject {
    Q_OBJECT

private slots:
    void fftMatchesTheDirectTransform_data();
    void fftMatchesTheDirectTransform();
    void samplesBecomeMonoFloats_data();
    void samplesBecomeMonoFloats();
    void bufferRunsKeepTheLastSamplesAndAnalyseFromTheMinimum_data();
    void bufferRunsKeepTheLastSamplesAndAnalyseFromTheMinimum();
    void aFullScaleSineDrivesMidAloneAndCloses055OfTheDistance();
    void levelsWaitTheGraceThenDecayByTheTimeBeyondIt_data();
    void levelsWaitTheGraceThenDecayByTheTimeBeyondIt();
    void spectrumAt8000HzEndsAt4000HzAndTrebleBelow3992Hz();
    void narrowLowBandsShareTheirOneBin();
};

void AudioLevelsAnalyzerTest::fftMatchesTheDirectTransform_data() {
    QTest::addColumn<int>("size");
    // Two points need a single butterfly and no reordering; 16 adds the bit-reversal swaps and
    // several stages; 1024 is the length the analyzer uses.
    QTest::newRow("2") << 2;
    QTest::newRow("16") << 16;
    QTest::newRow("1024") << 1024;
}

void AudioLevelsAnalyzerTest::fftMatchesTheDirectTransform() {
    QFETCH(int, size);
    QRandomGenerator random(size);
    std::vector<double> re(size), im(size);
    for (int i = 0; i < size; ++i) {
        re[i] = random.generateDouble() * 2 - 1;
        im[i] = random.generateDouble() * 2 - 1;
    }
    // Worked out before the call, because fftInPlace overwrites its input.
    std::vector<std::complex<double>> expected(size);
    for (int k = 0; k < size; ++k)
        for (int i = 0; i < size; ++i)
            expected[k] += std::complex<double>(re[i], im[i]) * std::polar(1.0, -2 * std::numbers::pi * k * i / size);
    fftInPlace(re, im);
    for (int k = 0; k < size; ++k) {
        QVERIFY2(std::abs(re[k] - expected[k].real()) < 1e-9, qPrintable(QString::number(k)));
        QVERIFY2(std::abs(im[k] - expected[k].imag()) < 1e-9, qPrintable(QString::number(k)));
    }
}

void AudioLevelsAnalyzerTest::samplesBecomeMonoFloats_data() {
    QTest::addColumn<QAudioFormat::SampleFormat>("sample");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<float>>("mono");

    // 128 is the midpoint of unsigned samples, so 0 gives -1 and 255 gives 127 / 128 = 0.9921875.
    const quint8 u8[] = {0, 128, 255};
    QTest::newRow("UInt8 0, 128, 255") << QAudioFormat::UInt8 << 1 << QByteArray(reinterpret_cast<const char*>(u8), 3)
                                       << QList<float>{-1.0f, 0.0f, 0.9921875f};
    const qint16 s16[] = {-32768, 16384};
    QTest::newRow("Int16 -32768") << QAudioFormat::Int16 << 1 << QByteArray(reinterpret_cast<const char*>(s16), 4)
                                  << QList<float>{-1.0f, 0.5f};
    const qint32 s32[] = {std::numeric_limits<qint32>::min(), 1 << 30};
    QTest::newRow("Int32 -2^31") << QAudioFormat::Int32 << 1 << QByteArray(reinterpret_cast<const char*>(s32), 8)
                                 << QList<float>{-1.0f, 0.5f};
    const float f32[] = {1.7f, -3.0f};
    QTest::newRow("Float kept unclamped") << QAudioFormat::Float << 1
                                          << QByteArray(reinterpret_cast<const char*>(f32), 8)
                                          << QList<float>{1.7f, -3.0f};
    // The pairs are averaged after conversion: -32768 and 32767 sum to -1; halved and divided by
    // 32768 that is -1/65536.
    const qint16 opposite[] = {12000, -12000, -32768, 32767, 5, -5};
    QTest::newRow("stereo opposites") << QAudioFormat::Int16 << 2
                                      << QByteArray(reinterpret_cast<const char*>(opposite), 12)
                                      << QList<float>{0.0f, -1.0f / 65536.0f, 0.0f};
    const qint16 three[] = {3000, 6000, 9000};
    QTest::newRow("three channels averaged") << QAudioFormat::Int16 << 3
                                             << QByteArray(reinterpret_cast<const char*>(three), 6)
                                             << QList<float>{6000.0f / 32768.0f};
    QTest::newRow("unknown format ignored") << QAudioFormat::Unknown << 1 << QByteArray(4, '\x10') << QList<float>{};
    QTest::newRow("empty buffer ignored") << QAudioFormat::Int16 << 1 << QByteArray() << QList<float>{};
}

void AudioLevelsAnalyzerTest::samplesBecomeMonoFloats() {
    QFETCH(QAudioFormat::SampleFormat, sample);
    QFETCH(int, channels);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<float>, mono);
    AudioLevelsAnalyzer analyzer;
    analyzer.onAudioBuffer(QAudioBuffer(bytes, formatOf(sample, channels, 48000)));
    const QList<float> window = analyzer.waveform();
    QCOMPARE(window.size(), mono.size());
    for (qsizetype i = 0; i < mono.size(); ++i)
        QVERIFY2(std::abs(window[i] - mono[i]) < 1e-7f, qPrintable(QString("%1: %2").arg(i).arg(window[i])));
    // The rows hold three frames at most, below MinimumWindow, so the samples are kept but no
    // analysis has touched the spectrum.
    QCOMPARE(analyzer.spectrum(), QList<float>(64, 0.0f));
}

void AudioLevelsAnalyzerTest::bufferRunsKeepTheLastSamplesAndAnalyseFromTheMinimum_data() {
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("silence of 1024") << QList<int>{-1024} << 1024 << true;
    QTest::newRow("200 frames: too few") << QList<int>{200} << 200 << false;
    // The first 200 are kept without analysis; the next 100 bring the window to 300, which is
    // analysed once.
    QTest::newRow("200 then 100: Hann over 300") << QList<int>{200, 100} << 300 << true;
    QTest::newRow("255 frames: one short") << QList<int>{255} << 255 << false;
    QTest::newRow("5000 frames keep 1024") << QList<int>{5000} << 1024 << true;
    // Both buffers are analysed: first all 1000, then the 700 new samples with the last 324 of the
    // old ones.
    QTest::newRow("1000 then 700 keep the last 1024") << QList<int>{1000, 700} << 1024 << true;
}

// Negative frame counts stand for silence; others for noise, so that which
// samples were kept shows in the waveform.
void AudioLevelsAnalyzerTest::bufferRunsKeepTheLastSamplesAndAnalyseFromTheMinimum() {
    QFETCH(QList<int>, frames);
    QFETCH(int, kept);
    QFETCH(bool, analysed);
    AudioLevelsAnalyzer analyzer;
    QList<float> all;
    QList<QList<float>> analysedWindows;
    for (int count : frames) {
        const QList<float> samples = count < 0 ? QList<float>(-count, 0.0f) : noise(count, quint32(count));
        all += samples;
        analyzer.onAudioBuffer(floatBuffer(samples, 48000));
        // Mirrors the analyzer's own conditions: from 256 samples on, the last 1024 at most form a
        // window, and windows are kept in order because smoothing depends on it.
        if (all.size() >= 256) analysedWindows << all.mid(std::max<qsizetype>(0, all.size() - 1024));
    }
    const QList<float> expectedWindow = all.mid(all.size() - kept);
    QCOMPARE(analyzer.waveform(), expectedWindow);
    const AudioLevels levels = analyzer.levels();
    if (!analysed) {
        compareLevels(levels, AudioLevels{});
        QCOMPARE(analyzer.spectrum(), QList<float>(64, 0.0f));
        return;
    }
    QCOMPARE(analyzer.spectrum().size(), 64);
    compareLevels(levels, expectedLevels(analysedWindows, 48000));
}

void AudioLevelsAnalyzerTest::aFullScaleSineDrivesMidAloneAndCloses055OfTheDistance() {
    AudioLevelsAnalyzer analyzer;
    qint64 now = 0;
    // The clock stands still, so polling between buffers brings no decay.
    analyzer.setClockSource([&] { return now; });
    const QList<float> first = sine(1000, 1.0, 48000, 1024);
    // 1000 Hz lies at bin 21.33, between two bins, which costs about 0.6 dB, so the target is near
    // 0.987 rather than 1.
    const double target = mappedLevels(first, 48000).mid;
    QVERIFY(target > 0.95);
    for (int k = 1; k <= 8; ++k) {
        analyzer.onAudioBuffer(floatBuffer(sine(1000, 1.0, 48000, 1024, (k - 1) * 1024), 48000));
        const AudioLevels levels = analyzer.levels();
        // What remains of the distance shrinks to 0.45 of itself per buffer: 0.55 of the target is
        // reached after one, 0.7975 after two. The tolerance covers windows that start at another
        // phase.
        QVERIFY2(std::abs(levels.mid - target * (1 - std::pow(0.45, k))) < 0.01, qPrintable(QString::number(k)));
        QVERIFY(levels.bass < 0.1f);
        QVERIFY(levels.treble < 0.1f);
    }
    QVERIFY(analyzer.levels().mid > 0.95f);
}

void AudioLevelsAnalyzerTest::levelsWaitTheGraceThenDecayByTheTimeBeyondIt_data() {
    QTest::addColumn<QList<int>>("pollsAfterAudio");
    QTest::addColumn<QList<double>>("factors");
    // The limit is exclusive: exactly 60 ms changes nothing.
    QTest::newRow("unchanged up to 60 ms") << QList<int>{16, 32, 60} << QList<double>{1, 1, 1};
    QTest::newRow("61 ms decays by 1 ms") << QList<int>{61} << QList<double>{std::exp(-0.004)};
    // The decay at 61 moves the mark there, so 121 is exactly 60 ms later and still within the
    // grace, and 122 is 1 ms beyond it.
    QTest::newRow("the next step waits another 60 ms") << QList<int>{61, 100, 121, 122}
                                                        << QList<double>{std::exp(-0.004), 1, 1, std::exp(-0.004)};
    // 500 ms beyond the grace at a rate of 4 per second gives exp(-2), about 0.135.
    QTest::newRow("a long pause falls at once") << QList<int>{560} << QList<double>{std::exp(-2.0)};
    // 64 is 4 ms past the grace, hence exp(-0.016); the mark moves to 64, and 128 is 64 ms later
    // again.
    QTest::newRow("polled every 16 ms") << QList<int>{16, 32, 48, 64, 80, 96, 112, 128}
                                        << QList<double>{1, 1, 1, std::exp(-0.016), 1, 1, 1, std::exp(-0.016)};
}

void AudioLevelsAnalyzerTest::levelsWaitTheGraceThenDecayByTheTimeBeyondIt() {
    QFETCH(QList<int>, pollsAfterAudio);
    QFETCH(QList<double>, factors);
    AudioLevelsAnalyzer analyzer;
    qint64 now = 1000;
    analyzer.setClockSource([&] { return now; });
    analyzer.onAudioBuffer(floatBuffer(sine(1000, 0.8, 48000, 1024), 48000));
    AudioLevels previous = analyzer.levels();
    // Levels near zero would hide the factors: exp(-0.004) shifts 0.3 by about 0.0012, far above
    // the 1e-6 tolerance.
    QVERIFY(previous.mid > 0.3f && previous.peak > 0.3f);
    for (qsizetype i = 0; i < pollsAfterAudio.size(); ++i) {
        now = 1000 + pollsAfterAudio[i];
        const AudioLevels levels = analyzer.levels();
        const float f = float(factors[i]);
        compareLevels(levels, {previous.bass * f, previous.mid * f, previous.treble * f, previous.peak * f}, 1e-6f);
        previous = levels;
    }
}

void AudioLevelsAnalyzerTest::spectrumAt8000HzEndsAt4000HzAndTrebleBelow3992Hz() {
    // 3984.375 Hz is bin 510, inside the examined range; the top band ends at bin 512.
    AudioLevelsAnalyzer analyzer;
    // A bin is 7.8125 Hz wide here and half the rate, 4000 Hz, caps the spectrum; the last band
    // starts at about 3722 Hz, bin 476, and so takes in bin 510.
    analyzer.onAudioBuffer(floatBuffer(sine(3984.375, 1.0, 8000, 1024), 8000));
    const QList<float> spectrum = analyzer.spectrum();
    QVERIFY(spectrum[63] > 0.5f);
    QCOMPARE(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin(), 63);
    QVERIFY(analyzer.levels().treble > 0.5f);

    // 40 Hz is the bottom band's own line.
    AudioLevelsAnalyzer low;
    // 39.0625 Hz is exactly bin 5; the bottom band starts at 40 Hz, which truncates to that bin.
    low.onAudioBuffer(floatBuffer(sine(39.0625, 1.0, 8000, 1024), 8000));
    QVERIFY(low.spectrum()[0] > 0.5f);
    QVERIFY(low.spectrum()[63] < 0.05f);
}

void AudioLevelsAnalyzerTest::narrowLowBandsShareTheirOneBin() {
    // At 44100 Hz a bin is 43 Hz wide: the nine lowest bands (40 to 93 Hz)
    // all read bin 1 alone, never bin 0 (which this offset fills).
    QList<float> samples = sine(43.06640625, 0.5, 44100, 1024);
    // The Hann window spreads the offset into bin 1 as well; bin1 below is computed from the same
    // samples and so includes it.
    for (float& v : samples) v += 0.3f;
    AudioLevelsAnalyzer analyzer;
    analyzer.onAudioBuffer(floatBuffer(samples, 44100));
    const QList<float> spectrum = analyzer.spectrum();
    const float bin1 = float(0.55 * levelOf(directMagnitudes(samples)[1]));
    QVERIFY(bin1 > 0.1f);
    for (int j = 0; j < 9; ++j) QVERIFY2(std::abs(spectrum[j] - bin1) < 1e-4f, qPrintable(QString::number(j)));
    // Band 9 starts near 92.9 Hz, which is past twice 43.07, so it reads bin 2 instead.
    QVERIFY(std::abs(spectrum[9] - bin1) > 1e-3f);
}

QTEST_GUILESS_MAIN(AudioLevelsAnalyzerTest)
#include "AudioLevelsAnalyzer_test.moc"
