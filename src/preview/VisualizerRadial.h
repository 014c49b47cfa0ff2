#pragma once

// Radial: the spectrum as bars radiating from a hub that carries the label
// image, the ring turning slowly while music plays.
// Rule: the bar count follows the spectrum's length; bars ease by a fixed
// share per tick, not by the frame step.

#include <QPixmap>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class RadialVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    explicit RadialVisualizer(QWidget* parent = nullptr);

    void setSpectrum(const QList<float>& bands) override { _spectrum = bands; }

    // Width of each of `count` bars for the widget's smaller side m.
    static double barWidth(double m, int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void advance(double dt) override;

private:
    friend class VisualizerTester;
    struct Hub {
        QPixmap pixmap;
        QPoint origin;  // where it goes in the widget
    };
    Hub hubPixmap(const QPointF& centre, double m) const;

    QList<float> _spectrum;
    QList<float> _bars;
    double _rotation = 0.0;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    QPixmap _backdrop;  // the background at the widget's size
    Hub _hub;           // the hub and its label for that size
};
