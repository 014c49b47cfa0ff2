// The one place that maps a visualizer id to its class.
// Rule: ids are exact and case-sensitive; an unknown id means no visualizer.

#include "preview/Visualizer.h"
#include "preview/VisualizerParticles.h"
#include "preview/VisualizerRadial.h"
#include "preview/VisualizerScope.h"
#include "preview/VisualizerVinyl.h"

AudioVisualizer* createVisualizer(const QString& id, const QColor& accent, QWidget* parent) {
    AudioVisualizer* visualizer = nullptr;
    if (id == QLatin1String("particles")) visualizer = new ParticlesVisualizer(parent);
    else if (id == QLatin1String("vinyl")) visualizer = new VinylVisualizer(parent);
    else if (id == QLatin1String("radial")) visualizer = new RadialVisualizer(parent);
    else if (id == QLatin1String("scope")) visualizer = new ScopeVisualizer(parent);
    if (visualizer) visualizer->setAccentColor(accent);
    return visualizer;
}
