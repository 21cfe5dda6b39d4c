#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

int SilentAudioBackend::FramesWanted(double deltaSeconds) {
    const double seconds = std::clamp(deltaSeconds, 0.0, MaxFrameSeconds);
    _carry += seconds * AudioClip::Frequency;
    // A thousandth of a frame of slack, so steps such as 1/60 s (even as floats) or three
    // of 1/144 s give their whole frames despite rounding; the carry may dip just below 0.
    const double whole = std::floor(_carry + 1e-3);
    _carry -= whole;
    return static_cast<int>(whole);
}

void SilentAudioBackend::Submit(const float*, int frames) {
    _submitted += frames;
}

}  // namespace Engine
