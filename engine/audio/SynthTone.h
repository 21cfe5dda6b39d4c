#pragma once
// SynthTone: one note or noise burst of a synthesized sound: an oscillator with an
// optional pitch sweep and vibrato, shaped by an envelope and an optional filter whose
// cutoff may sweep too. Sweeps are exponential (even in pitch) over `sweepTime`, or over
// the whole tone (duration + release) when it is 0; then the end value holds.

#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthWaveform.h"

namespace Engine {

struct SynthTone {
    SynthWaveform wave = SynthWaveform::Sine;
    float start = 0.0f;     // seconds into the sound
    float duration = 0.1f;  // gate time in seconds; the envelope's release follows
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0: no sweep
    float sweepTime = 0.0f;
    float duty = 0.5f;          // square only: share of the period spent high
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float volume = 0.5f;
    SynthEnvelope envelope;

    SynthFilterMode filter = SynthFilterMode::None;
    float cutoff = 2000.0f;
    float cutoffEnd = 0.0f;  // 0: no sweep; sweeps over the whole tone
    float resonance = 0.0f;

    float Length() const { return duration + envelope.release; }
};

}  // namespace Engine
