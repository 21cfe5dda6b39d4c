#pragma once
// SilentAudioBackend: plays nothing, at exactly the pace of the frames' time. Each
// frame wants the frame's duration worth of audio (fractions carried to the next frame),
// so playback, IsPlaying and one-shot ends follow simulated time deterministically, as
// they would on a device. A frame longer than MaxFrameSeconds counts as that long.

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SilentAudioBackend final : public AudioBackend {
public:
    static constexpr double MaxFrameSeconds = 0.5;

    const char* Name() const override { return "silent"; }
    int FramesWanted(double deltaSeconds) override;
    void Submit(const float* interleavedStereo, int frames) override;
    int QueuedFrames() const override { return 0; }

    // Every frame submitted so far (tests and diagnostics).
    long long SubmittedFrames() const { return _submitted; }

private:
    double _carry = 0.0;
    long long _submitted = 0;
};

}  // namespace Engine
