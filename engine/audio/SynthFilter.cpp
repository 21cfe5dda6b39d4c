/*
 * Turns a cutoff and a resonance or Q into the coefficients Process uses, leaving the running
 * state alone so a cutoff can move mid-sound.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Engine {

void SynthFilter::Set(float cutoff, float resonance) {
    // Resonance 0 gives Q 0.707; 1 gives about 14.1.
    SetQ(cutoff, 0.707f / (1.0f - 0.95f * std::clamp(resonance, 0.0f, 1.0f)));
}

void SynthFilter::SetQ(float cutoff, float q) {
    constexpr float fs = AudioClip::Frequency;
    const float fc = std::clamp(cutoff, 20.0f, 0.45f * fs);
    const float g = std::tan(std::numbers::pi_v<float> * fc / fs);
    _k = 1.0f / std::clamp(q, 0.1f, 50.0f);
    _a1 = 1.0f / (1.0f + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

}  // namespace Engine
