// Frame step, level follower and kick detector of the animated visualizers.
// Rule: a target strictly above the shown value rises with the short constant.

#include "preview/VisualizerMotion.h"

#include <algorithm>
#include <cmath>

namespace {

float followed(float shown, float target, double dt, double tauRise, double tauFall) {
    const double tau = target > shown ? tauRise : tauFall;
    return shown + static_cast<float>((1.0 - std::exp(-dt / tau)) * (target - shown));
}

}  // namespace

double frameStep(const VisualizerClock& clock, qint64& lastTickMs) {
    const qint64 now = clock.now();
    const double dt = std::clamp(double(now - lastTickMs) / 1000.0, 0.0, 0.1);
    lastTickMs = now;
    return dt;
}

void followLevels(ShownLevels& shown, const AudioLevels& target, double dt) {
    shown.bass = followed(shown.bass, target.bass, dt, 0.05, 0.35);
    shown.mid = followed(shown.mid, target.mid, dt, 0.06, 0.4);
    shown.treble = followed(shown.treble, target.treble, dt, 0.04, 0.3);
    shown.peak = followed(shown.peak, target.peak, dt, 0.05, 0.35);
}

void detectKick(float& kick, float& previousBass, float targetBass, double dt, float gain) {
    const float rise = targetBass - previousBass;
    if (rise > 0.1f) kick = std::min(1.0f, kick + rise * gain);
    previousBass = targetBass;
    kick *= static_cast<float>(std::exp(-dt / 0.45));
}
