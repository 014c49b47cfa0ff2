#pragma once

// Scope: the waveform as a glowing oscilloscope trace on a grid, started at a
// rising zero crossing so that a steady tone stands still on screen.
// Rule: no follower and no kick; the trace shows the raw level.

#include <QPixmap>
#include <QPolygonF>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"
#include "preview/VisualizerScopeBand.h"

class ScopeVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    static constexpr int TraceLength = 512;

    struct Window {
        qsizetype start = 0;
        qsizetype count = 0;
    };

    explicit ScopeVisualizer(QWidget* parent = nullptr);

    void setWaveform(const QList<float>& samples) override { _waveform = samples; }

    // The samples the trace shows.
    static Window traceWindow(const QList<float>& samples);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the repaint: the trace has no motion of its own.
    void advance(double) override {}

private:
    friend class VisualizerTester;

    QList<float> _waveform;
    QPixmap _backdrop;  // background, grid and centre line at the widget's size
    // Kept between frames so that a frame allocates nothing.
    QPolygonF _trace;
    QList<QPolygonF> _fill;
    ScopeBand _band;
};
