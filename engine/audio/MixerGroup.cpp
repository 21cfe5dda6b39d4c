/*
 * Computes a group's gain by walking up its parents, so changes need no propagation.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/audio/Decibels.h"

namespace Engine {

void MixerGroup::SetVolume(float decibels) {
    _volume = ClampDecibels(decibels);
}

float MixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const MixerGroup* g = this; g != nullptr; g = g->_parent) {
        // One muted ancestor settles the result.
        if (g->_mute) return 0.0f;
        gain *= DecibelsToGain(g->_volume);
    }
    return gain;
}

}  // namespace Engine
