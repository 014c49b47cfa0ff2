#pragma once

// The widget every audio visualizer is: the media window pushes levels, the
// playing flag, progress, waveform and spectrum into it and it only draws.
// Rule: setters store and never repaint by themselves; a hidden visualizer
// runs no timer and does no work.

#include <QColor>
#include <QList>
#include <QWidget>

#include "preview/AudioLevelsAnalyzer.h"
#include "preview/VisualizerClock.h"

class AudioVisualizer : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setLevels(const AudioLevels& levels) = 0;
    virtual void setPlaying(bool playing) = 0;
    virtual void setAccentColor(const QColor& color) = 0;
    virtual void setProgress(double fraction) { Q_UNUSED(fraction); }
    virtual void setWaveform(const QList<float>& samples) { Q_UNUSED(samples); }
    virtual void setSpectrum(const QList<float>& bands) { Q_UNUSED(bands); }

    // Tests hand in their own clock so that frame steps repeat; the next step
    // counts from the new clock's reading.
    virtual void setClockSource(VisualizerClock::Source source) { Q_UNUSED(source); }
};

// "particles", "vinyl", "radial" or "scope" (case-sensitive); any other id
// gives null. The accent is applied to the new widget; the parent owns it.
AudioVisualizer* createVisualizer(const QString& id, const QColor& accent, QWidget* parent);
