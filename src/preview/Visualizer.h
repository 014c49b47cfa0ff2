#pragma once

// The widget every audio visualizer is: the media window pushes levels, the
// playing flag, progress, waveform and spectrum into it and it only draws.
// The base keeps what all kinds share: the pushed levels, the playing flag, the
// accent, the clock and the 16 ms frame timer that runs only while shown.
// Rule: setters store and never repaint by themselves; a hidden visualizer
// runs no timer and does no work.

#include <QColor>
#include <QList>
#include <QWidget>

#include "preview/AudioLevelsAnalyzer.h"
#include "preview/VisualizerClock.h"

class QTimer;

class AudioVisualizer : public QWidget {
    Q_OBJECT

public:
    explicit AudioVisualizer(QWidget* parent = nullptr);

    virtual void setLevels(const AudioLevels& levels) { _target = levels; }
    virtual void setPlaying(bool playing) { _playing = playing; }
    // An invalid colour is ignored; a valid one repaints.
    virtual void setAccentColor(const QColor& color);
    virtual void setProgress(double fraction) { Q_UNUSED(fraction); }
    virtual void setWaveform(const QList<float>& samples) { Q_UNUSED(samples); }
    virtual void setSpectrum(const QList<float>& bands) { Q_UNUSED(bands); }

    QColor accentColor() const { return _accent; }

    // Tests hand in their own clock so that frame steps repeat; the next step
    // counts from the new clock's reading.
    void setClockSource(VisualizerClock::Source source);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // One frame of the animation, dt seconds after the previous one (at most
    // 0.1 s, however late the tick comes); the base repaints after it.
    virtual void advance(double dt) = 0;
    // A new valid accent was stored; the repaint follows.
    virtual void accentChanged() {}

    const AudioLevels& target() const { return _target; }
    bool isPlaying() const { return _playing; }
    const QColor& accent() const { return _accent; }

private:
    friend class VisualizerTester;
    void onFrame();

    QTimer* _frameTimer;
    VisualizerClock _clock;
    qint64 _lastTickMs = 0;
    AudioLevels _target;
    bool _playing = false;
    QColor _accent;
};

// "particles", "vinyl", "radial" or "scope" (case-sensitive); any other id
// gives null. The accent is applied to the new widget; the parent owns it.
AudioVisualizer* createVisualizer(const QString& id, const QColor& accent, QWidget* parent);
