#pragma once

// Vinyl: a record turning on a platter with grooves, a rotating label, a sheen
// that turns with it and brightens with the music, and a tone arm whose stylus
// travels inward as the track plays.
// Rule: the platter eases to its speed and coasts to a stop; the arm follows
// the progress at once, without animation.

#include <QHash>
#include <QPixmap>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class VinylVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    static constexpr double RunningSpeed = 2.6;  // radians per second

    explicit VinylVisualizer(QWidget* parent = nullptr);

    void setProgress(double fraction) override;

    // Stylus distance from the centre, as a share of the record radius.
    static double stylusDistance(double progress) { return 0.86 - 0.46 * progress; }
    // Alpha of the sheen's brightest stop.
    static int sheenAlpha(float peak, float kick) { return int(255.0 * (0.045 + 0.035 * peak + 0.02 * kick)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void advance(double dt) override;

private:
    friend class VisualizerTester;
    struct StillRecord {
        QPixmap pixmap;
        QPoint origin;  // where it goes in the widget
    };
    StillRecord recordPixmap(const QPointF& centre, double radius) const;
    QPixmap labelDisc(double labelRadius) const;

    double _angle = 0.0;
    double _speed = 0.0;
    double _progress = 0.0;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    QPixmap _label;
    bool _labelLoaded = false;
    QPixmap _labelDisc;    // paper and label at the resting label radius
    QString _labelDiscKey;  // what _labelDisc was made for
    QPixmap _backdrop;     // the background at the widget's size
    QHash<int, StillRecord> _records;  // by twice the record radius, rounded
};
