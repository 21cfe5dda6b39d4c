/*
 * Converts between decibels and linear gain, with both directions sharing one clamp.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace Engine {

float ClampDecibels(float decibels) {
    if (!(decibels > MinDecibels)) return MinDecibels;  // also catches NaN
    return decibels > MaxDecibels ? MaxDecibels : decibels;
}

float DecibelsToGain(float decibels) {
    const float clamped = ClampDecibels(decibels);
    // Without this case -80 dB would give 0.0001, not true silence.
    if (clamped <= MinDecibels) return 0.0f;
    return std::pow(10.0f, clamped / 20.0f);
}

float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return MinDecibels;
    return ClampDecibels(20.0f * std::log10(gain));
}

}  // namespace Engine
