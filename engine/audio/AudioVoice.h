#pragma once
// AudioVoice: one clip being played: the read position and the gain actually applied.
// Sources own their voices; the mixer never sees a voice without its source.
//
// - The applied gain glides to the wanted gain by at most 1/GainRampFrames per frame,
//   so starts, volume changes, stops and steals never click. A new voice starts at 0.
// - The position moves by `rate` clip frames per output frame, reading between samples
//   by linear interpolation; a looping voice reads across the loop point into frame 0.

#include "engine/audio/AudioClip.h"

namespace Engine {

struct AudioVoice {
    static constexpr int GainRampFrames = 96;  // 2 ms at 48 kHz for a full-scale swing

    AudioClipPtr clip;
    double position = 0.0;  // clip frames
    float volumeScale = 1.0f;
    float gain = 0.0f;       // applied gain, ramped
    bool releasing = false;  // fading out to be dropped

    // Adds up to `frames` frames into interleaved stereo `out`. Returns false once the
    // voice is over: the end of a non-looping clip, or a release that reached silence.
    bool Render(float* out, int frames, float targetGain, double rate, bool loop);
};

}  // namespace Engine
