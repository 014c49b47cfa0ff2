#pragma once

// Vinyl: a record turning on a platter with grooves, a rotating label, a sheen
// that turns with it and brightens with the music, and a tone arm whose stylus
// travels inward as the track plays.
// Rule: the platter eases to its speed and coasts to a stop; the arm follows
// the progress at once, without animation.

#include <QPixmap>
#include <QTimer>

#include "preview/Visualizer.h"
#include "preview/VisualizerMotion.h"

class VinylVisualizer : public AudioVisualizer {
    Q_OBJECT

public:
    static constexpr double RunningSpeed = 2.6;  // radians per second

    explicit VinylVisualizer(QWidget* parent = nullptr);

    void setLevels(const AudioLevels& levels) override { _target = levels; }
    void setPlaying(bool playing) override { _playing = playing; }
    void setAccentColor(const QColor& color) override;
    void setProgress(double fraction) override;
    void setClockSource(VisualizerClock::Source source) override;

    // Stylus distance from the centre, as a share of the record radius.
    static double stylusDistance(double progress) { return 0.86 - 0.46 * progress; }
    // Alpha of the sheen's brightest stop.
    static int sheenAlpha(float peak, float kick) { return int(255.0 * (0.045 + 0.035 * peak + 0.02 * kick)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class VisualizerTester;
    void onFrame();

    QTimer* _frameTimer;
    VisualizerClock _clock;
    double _angle = 0.0;
    double _speed = 0.0;
    double _progress = 0.0;
    AudioLevels _target;
    ShownLevels _shown;
    float _kick = 0.0f;
    float _previousBass = 0.0f;
    bool _playing = false;
    QColor _accent = defaultAccent();
    QPixmap _label;
    bool _labelLoaded = false;
    QPixmap _labelScaled;  // the label at the widget's record size
    qint64 _lastTickMs = 0;
};
