// Level, spectrum and waveform analysis of decoded audio buffers.
// Rule: bad input (empty buffers, unknown formats, no data) changes nothing;
// every level and band stays in [0, 1] whatever the samples hold.

#include "preview/AudioLevelsAnalyzer.h"

#include <QAudioFormat>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Mixes incoming buffers to mono, appends them to a sliding window and, once that holds
// MinimumWindow samples, runs an FFT over it and turns the strongest bin of a frequency range into
// a smoothed level. onAudioBuffer drives this and stamps _lastAudioMs after an analysis; levels()
// reads that mark to decide whether the stored levels must sink. The decay touches the four
// levels, not the spectrum or the waveform. FftLength must not be smaller than WindowLength, since
// the window is copied into the FFT arrays index by index.
constexpr int FftLength = 1024;
constexpr int FallbackRate = 44100;
// A Hann window over 1024 samples sums to about 512, and a real sine splits that between two
// mirrored bins, so amplitude 1 gives 256 and scales to 1. Shorter windows read lower: 256 samples
// give about 0.25.
constexpr double MagnitudeScale = 1.0 / 256.0;
constexpr qint64 DecayGraceMs = 60;

// Decibels mapped so that a full-scale line is 1 and -48 dB and below are 0.
float levelOf(double magnitude) {
    // The 1e-7 keeps the logarithm finite for silence, which lands at -140 dB and clamps to 0;
    // magnitude 0.5 is -6 dB and gives about 0.875.
    const double level = (20.0 * std::log10(magnitude + 1e-7) + 48.0) / 48.0;
    return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

// Fast attack, slow release.
float smoothed(float old, float fresh) {
    // From 0 towards 1 the steps give 0.55, then 0.7975; from 1 towards 0 the first gives 0.9.
    return fresh > old ? old + (fresh - old) * 0.55f : old + (fresh - old) * 0.1f;
}

// The frame's channels summed as floats and averaged.
template <class Sample, class Convert>
void mixDown(const void* data, int frames, int channels, QList<float>& mono, Convert convert) {
    const Sample* samples = static_cast<const Sample*>(data);
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += convert(samples[qsizetype(i) * channels + c]);
        mono[i] = sum / static_cast<float>(channels);
    }
}

}  // namespace

void fftInPlace(std::vector<double>& re, std::vector<double>& im) {
    const size_t n = re.size();
    // Bit-reversal reordering: j counts up with the carry running down from the top bit, so for n
    // = 8 it goes 4, 2, 6 and so on. The i < j test swaps a pair once; a second swap would undo
    // it.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const double wRe = std::cos(angle), wIm = std::sin(angle);
        const size_t half = len / 2;
        for (size_t s = 0; s < n; s += len) {
            double curRe = 1.0, curIm = 0.0;
            for (size_t k = 0; k < half; ++k) {
                const size_t a = s + k, b = s + k + half;
                const double vRe = re[b] * curRe - im[b] * curIm;
                const double vIm = re[b] * curIm + im[b] * curRe;
                re[b] = re[a] - vRe;
                im[b] = im[a] - vIm;
                re[a] += vRe;
                im[a] += vIm;
                // nextRe is held back because curIm still needs the old curRe.
                const double nextRe = curRe * wRe - curIm * wIm;
                curIm = curRe * wIm + curIm * wRe;
                curRe = nextRe;
            }
        }
    }
}

AudioLevelsAnalyzer::AudioLevelsAnalyzer(QObject* parent) : QObject(parent) {
    // Twice the kept length, so that appending before a trim rarely reallocates.
    _window.reserve(2 * WindowLength);
    _spectrum.fill(0.0f, SpectrumBands);
}

void AudioLevelsAnalyzer::onAudioBuffer(QAudioBuffer buffer) {
    const QAudioFormat format = buffer.format();
    const int frames = static_cast<int>(buffer.frameCount());
    const int channels = std::max(1, format.channelCount());
    if (frames <= 0 || format.sampleFormat() == QAudioFormat::Unknown) return;

    QList<float> mono(frames, 0.0f);
    const void* data = buffer.constData<quint8>();
    if (!data) return;
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        mixDown<quint8>(data, frames, channels, mono, [](quint8 v) { return (float(v) - 128.0f) * (1.0f / 128.0f); });
        break;
    case QAudioFormat::Int16:
        mixDown<qint16>(data, frames, channels, mono, [](qint16 v) { return float(v) * (1.0f / 32768.0f); });
        break;
    case QAudioFormat::Int32:
        mixDown<qint32>(data, frames, channels, mono,
                        [](qint32 v) { return static_cast<float>(double(v) * (1.0 / 2147483648.0)); });
        break;
    case QAudioFormat::Float:
        mixDown<float>(data, frames, channels, mono, [](float v) { return v; });
        break;
    default:
        return;
    }

    _window.append(mono);
    if (_window.size() > WindowLength) _window.remove(0, _window.size() - WindowLength);
    if (_window.size() < MinimumWindow) return;
    analyzeWindow(_window, format.sampleRate());
    // Set after an analysis alone, so until the first one it stays -1 and levels() applies no
    // decay.
    _lastAudioMs = _clock.now();
}

void AudioLevelsAnalyzer::analyzeWindow(const QList<float>& window, int sampleRate) {
    const int rate = sampleRate > 0 ? sampleRate : FallbackRate;
    const qsizetype n = window.size();

    double squares = 0.0;
    for (float v : window) squares += double(v) * double(v);
    const double rms = std::sqrt(squares / double(std::max<qsizetype>(n, 1)));

    // The Hann window is stretched over the samples present; the rest stays zero.
    std::vector<double> re(FftLength, 0.0), im(FftLength, 0.0);
    const double span = n > 1 ? double(n - 1) : 1.0;
    for (qsizetype i = 0; i < n; ++i)
        re[i] = (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / span)) * window[i];
    fftInPlace(re, im);

    const double binWidth = double(rate) / FftLength;
    auto magnitude = [&](int k) { return std::hypot(re[k], im[k]) * MagnitudeScale; };
    double bass = 0.0, mid = 0.0, treble = 0.0;
    // Bin 0 is the constant offset, and for real input the upper half mirrors the lower.
    for (int k = 1; k < FftLength / 2; ++k) {
        const double f = k * binWidth;
        if (f < 20.0) continue;
        const double m = magnitude(k);
        if (f < 250.0) bass = std::max(bass, m);
        else if (f < 2000.0) mid = std::max(mid, m);
        else if (f < 8000.0) treble = std::max(treble, m);
    }
    _levels.bass = smoothed(_levels.bass, levelOf(bass));
    _levels.mid = smoothed(_levels.mid, levelOf(mid));
    _levels.treble = smoothed(_levels.treble, levelOf(treble));
    // 1.4 is close to the square root of 2, so a full-scale sine (RMS 0.707) reads about 1.
    _levels.peak = smoothed(_levels.peak, levelOf(rms * 1.4));

    if (_spectrum.size() != SpectrumBands) _spectrum.fill(0.0f, SpectrumBands);
    const double lo = std::log(40.0);
    const double hi = std::log(std::min(16000.0, rate * 0.5));
    const double step = (hi - lo) / SpectrumBands;
    for (int j = 0; j < SpectrumBands; ++j) {
        // Narrow low bands still get one bin: at 44100 Hz band 0 covers 40 to 44 Hz, truncates to
        // bin 0, is raised to 1 and ends at 2.
        const int first = std::max(1, static_cast<int>(std::exp(lo + j * step) / binWidth));
        const int end = std::min(FftLength / 2,
                                 std::max(first + 1, static_cast<int>(std::exp(lo + (j + 1) * step) / binWidth)));
        double bandPeak = 0.0;
        for (int k = first; k < end; ++k) bandPeak = std::max(bandPeak, magnitude(k));
        _spectrum[j] = smoothed(_spectrum[j], levelOf(bandPeak));
    }
}

AudioLevels AudioLevelsAnalyzer::levels() {
    const qint64 now = _clock.now();
    if (_lastAudioMs >= 0 && now - _lastAudioMs > DecayGraceMs) {
        const float factor = static_cast<float>(std::exp(-(double(now - _lastAudioMs - DecayGraceMs) / 1000.0) * 4.0));
        _levels.bass *= factor;
        _levels.mid *= factor;
        _levels.treble *= factor;
        _levels.peak *= factor;
        // Moving the mark keeps the time just applied from being counted again and starts a new
        // grace period: after a poll at 61 ms the next decay comes past 121 ms.
        _lastAudioMs = now;
    }
    return _levels;
}
