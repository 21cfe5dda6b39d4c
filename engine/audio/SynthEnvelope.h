#pragma once
// SynthEnvelope: attack, decay, sustain, release, in seconds (sustain is a level 0..1).
// The gate stays open for the tone's duration; the release starts from whatever level
// the envelope had reached then, so short notes still end smoothly. Decay and release
// curve like a struck or plucked sound (fast first, then slower) and reach exactly 0.

namespace Engine {

struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    // Level at `t` seconds after the start for a gate of `duration` seconds.
    float Level(float t, float duration) const;
};

}  // namespace Engine
