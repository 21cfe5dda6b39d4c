#pragma once
// Decibels: the volume scale of mixer groups. 0 dB is unity gain; MinDecibels (-80 dB)
// or below is silence (gain exactly 0); values above MaxDecibels (+20 dB) clamp to it.
// NaN counts as silence.

namespace Engine {

inline constexpr float MinDecibels = -80.0f;
inline constexpr float MaxDecibels = 20.0f;

// Linear amplitude gain of a level in dB.
float DecibelsToGain(float decibels);
// dB of a linear gain; gains at or below the -80 dB gain give MinDecibels.
float GainToDecibels(float gain);
// The level clamped to [MinDecibels, MaxDecibels]; NaN becomes MinDecibels.
float ClampDecibels(float decibels);

}  // namespace Engine
