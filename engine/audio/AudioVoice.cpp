/*
 * Adds one clip to the mix, resampled and with a gliding gain. All playback state lives in the
 * voice, so consecutive calls continue where the last block ended.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace Engine {

bool AudioVoice::Render(float* out, int frames, float targetGain, double rate, bool loop) {
    if (!clip || clip->Frames() == 0) return false;
    if (releasing) targetGain = 0.0f;
    const float* data = clip->Samples().data();
    const int length = clip->Frames();
    const bool stereo = clip->Channels() == 2;
    const float step = 1.0f / GainRampFrames;
    const double end = static_cast<double>(length);

    for (int i = 0; i < frames; ++i) {
        // A released voice ends one frame after its gain reaches 0, once there is nothing left to
        // ramp.
        if (gain != targetGain)
            gain = gain < targetGain ? std::fmin(gain + step, targetGain)
                                     : std::fmax(gain - step, targetGain);
        else if (releasing)
            return false;

        const int i0 = static_cast<int>(position);
        const float frac = static_cast<float>(position - i0);
        int i1 = i0 + 1;
        // With -1 the missing neighbour reads as 0, so the last frame of a one-shot slopes to
        // silence.
        if (i1 >= length) i1 = loop ? 0 : -1;
        float left, right;
        if (stereo) {
            const float l0 = data[2 * i0], r0 = data[2 * i0 + 1];
            const float l1 = i1 >= 0 ? data[2 * i1] : 0.0f;
            const float r1 = i1 >= 0 ? data[2 * i1 + 1] : 0.0f;
            left = l0 + (l1 - l0) * frac;
            right = r0 + (r1 - r0) * frac;
        } else {
            const float s0 = data[i0];
            const float s1 = i1 >= 0 ? data[i1] : 0.0f;
            left = right = s0 + (s1 - s0) * frac;
        }
        const float g = gain * volumeScale;
        out[2 * i] += left * g;
        out[2 * i + 1] += right * g;

        position += rate;
        if (position >= end) {
            if (!loop) return false;
            // The remainder keeps the fraction past the loop point, even when one step skips a
            // whole short clip.
            position = std::fmod(position, end);
        }
    }
    return !(releasing && gain == 0.0f);
}

}  // namespace Engine
