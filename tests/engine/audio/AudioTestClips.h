/*
 * Builds mono clips from a per-frame function, with constant and sine shapes made through the same
 * helper, and turns seconds into frame counts.
 */
#pragma once
// Small clips for the audio tests.

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace AudioTest {

// Calls sample once per frame, in order from 0, then moves the buffer into the clip. frames must
// not be negative, as the cast to size_t would make it huge.
inline Engine::AudioClipPtr Clip(int frames, const std::function<float(int)>& sample,
                                 const char* name = "test") {
    std::vector<float> data(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<std::size_t>(i)] = sample(i);
    return std::make_shared<Engine::AudioClip>(name, 1, std::move(data));
}

inline Engine::AudioClipPtr Constant(int frames, float value) {
    return Clip(
        frames, [=](int) { return value; }, "constant");
}

// `periods` whole sine periods over `frames`: periodic, so it loops without a seam.
inline Engine::AudioClipPtr LoopingSine(int frames, int periods, float amplitude = 0.5f) {
    return Clip(
        frames,
        [=](int i) {
            return amplitude *
                   static_cast<float>(std::sin(2.0 * std::numbers::pi * periods * i / frames));
        },
        "sine");
}

// Rounds to the nearest frame, so 0.5 seconds at 48000 gives 24000 even if the product falls a
// hair short.
inline int Seconds(double seconds) {
    return static_cast<int>(std::lround(seconds * Engine::AudioClip::Frequency));
}

}  // namespace AudioTest
