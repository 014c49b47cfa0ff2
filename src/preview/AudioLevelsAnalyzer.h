#pragma once

// Turns decoded audio into the numbers the visualizers draw: band levels, an
// overall level, a 64-band logarithmic spectrum and the last mono waveform.
// Polled, never signalling; when audio stops arriving `levels` lets the values
// sink by itself. Rule: GUI thread only (buffers arrive by queued connection).

#include <QAudioBuffer>
#include <QList>
#include <QObject>

#include <vector>

#include "preview/VisualizerClock.h"

// The four smoothed levels of the decoded audio, each in [0, 1]; keep the
// field order, the visualizers read them in it.
struct AudioLevels {
    float bass = 0.0f;
    float mid = 0.0f;
    float treble = 0.0f;
    float peak = 0.0f;
};

// In-place forward FFT without scaling; re and im have the same power-of-two size.
void fftInPlace(std::vector<double>& re, std::vector<double>& im);

class AudioLevelsAnalyzer : public QObject {
    Q_OBJECT

public:
    static constexpr int WindowLength = 1024;
    static constexpr int MinimumWindow = 256;
    static constexpr int SpectrumBands = 64;

    explicit AudioLevelsAnalyzer(QObject* parent = nullptr);

    // Applies the decay and so changes state.
    AudioLevels levels();
    QList<float> waveform() const { return _window; }
    QList<float> spectrum() const { return _spectrum; }

    // Tests hand in a clock of their own; the decay mark is kept as it is.
    void setClockSource(VisualizerClock::Source source) { _clock.setSource(std::move(source)); }

public slots:
    void onAudioBuffer(QAudioBuffer buffer);

private:
    void analyzeWindow(const QList<float>& window, int sampleRate);

    AudioLevels _levels;
    VisualizerClock _clock;
    qint64 _lastAudioMs = -1;
    QList<float> _window;
    QList<float> _spectrum;
};
