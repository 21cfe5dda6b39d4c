#pragma once
// AudioBackend: where mixed audio goes. The AudioSystem asks once per frame how many
// frames to mix, mixes them on the main thread and submits them (a push model: no audio
// thread, no locks, the same in a browser). Audio is interleaved stereo float at
// AudioClip::Frequency.

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* Name() const = 0;
    // Frames to mix and Submit now, for a frame that lasted `deltaSeconds`; never
    // negative, and bounded so a stall cannot make the queue grow without limit.
    virtual int FramesWanted(double deltaSeconds) = 0;
    virtual void Submit(const float* interleavedStereo, int frames) = 0;
    // Frames submitted but not yet played.
    virtual int QueuedFrames() const = 0;
};

}  // namespace Engine
