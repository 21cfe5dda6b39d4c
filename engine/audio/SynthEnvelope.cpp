/*
 * Turns a time into an envelope level: Level follows GateLevel while the gate is open, then scales
 * the level reached at its end by a squared fall to 0.
 */
#include "engine/audio/SynthEnvelope.h"

#include <algorithm>

namespace Engine {

namespace {

float GateLevel(const SynthEnvelope& e, float t) {
    if (t < 0.0f) return 0.0f;
    // With attack 0 this branch is never taken, so nothing divides by zero.
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) {
        const float u = 1.0f - t / e.decay;
        return e.sustain + (1.0f - e.sustain) * u * u;
    }
    return e.sustain;
}

}  // namespace

float SynthEnvelope::Level(float t, float duration) const {
    if (t < duration) return GateLevel(*this, t);
    const float r = t - duration;
    if (r >= release) return 0.0f;
    const float u = 1.0f - r / std::max(release, 1e-6f);
    return GateLevel(*this, duration) * u * u;
}

}  // namespace Engine
