#pragma once
// Synthesizer: builds one sound in a mono 48 kHz working buffer. Tones are mixed in at
// their start times (the buffer grows to fit); whole-buffer effects then shape the mix;
// ToClip or ToLoopClip finishes it into an AudioClip.
//
// - Everything random comes from Random(), seeded at construction: the same seed and the
//   same calls give the same samples, bit for bit.
// - ToClip: removes DC, drops the trailing near-silence, normalises the peak to
//   PeakDecibels (-3 dBFS), and fades the first 1 ms and the last 5 ms so the clip
//   starts and ends at exactly 0 (no clicks).
// - ToLoopClip(length): the result is exactly `length` seconds and loops seamlessly:
//   the buffer must hold at least length + crossfade seconds; the part after `length`
//   is crossfaded (equal power) into the start, so the last sample flows into the first.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRandom.h"
#include "engine/audio/SynthTone.h"

namespace Engine {

// Formant centres of a vowel, Hz (F1, F2, F3).
struct SynthVowel {
    float f1, f2, f3;
};

class Synthesizer {
public:
    static constexpr float PeakDecibels = -3.0f;

    explicit Synthesizer(std::uint64_t seed) : _random(seed) {}

    SynthRandom& Random() { return _random; }
    std::vector<float>& Samples() { return _samples; }
    float Length() const { return static_cast<float>(_samples.size()) / AudioClip::Frequency; }

    void AddTone(const SynthTone& tone);
    // Mixes `other` in, starting `at` seconds.
    void AddSamples(const std::vector<float>& other, float at, float volume = 1.0f);
    // Makes the buffer at least `seconds` long.
    void Reserve(float seconds);

    // Filters the whole buffer, the cutoff sweeping exponentially from start to end.
    void Filter(SynthFilterMode mode, float cutoff, float cutoffEnd, float resonance);
    // Feedback echo; the buffer grows by the tail until it falls below -60 dB.
    void Echo(float delaySeconds, float feedback, float mix);
    // Voice-like colouring: three band-pass formants gliding from one vowel to another
    // (centres times `scale`, ~1.0 adult male up to ~1.3 child), replacing the buffer.
    void Formants(SynthVowel from, SynthVowel to, float scale);

    AudioClipPtr ToClip(const std::string& name);
    AudioClipPtr ToLoopClip(const std::string& name, float length, float crossfade);

private:
    void RemoveDc();
    void Normalize();

    SynthRandom _random;
    std::vector<float> _samples;
};

}  // namespace Engine
