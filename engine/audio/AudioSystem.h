#pragma once
// AudioSystem: owns the mixer, every source and the backend, and mixes on the main
// thread.
//
// - Update() runs once per frame (after the frame's logic): it asks the backend how many
//   frames it wants for the frame's unscaled time, mixes them and submits them. Audio
//   ignores the time scale, as players expect when the game slows or pauses.
// - Mix(out, frames) renders interleaved stereo; every value is within [-1, 1]. Below
//   LimiterThreshold the mix passes unchanged; above it a soft knee bends it towards 1,
//   so any number of loud voices saturates smoothly instead of wrapping or clipping hard.
// - AudioOutput::Device opens the SDL device; if that fails it logs one warning line
//   and runs on the silent backend, which keeps the same timing.
// - DestroySource ends the source's voices at once; its reference is dangling afterwards.
//   A source this system does not own is ignored.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

enum class AudioOutput { Silent, Device };

class AudioSystem {
public:
    static constexpr float LimiterThreshold = 0.8f;
    static constexpr int ChunkFrames = 1024;

    explicit AudioSystem(AudioOutput output = AudioOutput::Silent);
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return _mixer; }
    AudioBackend& Backend() { return *_backend; }

    AudioSource& CreateSource(std::string name = {});
    void DestroySource(AudioSource& source);
    int SourceCount() const { return static_cast<int>(_sources.size()); }

    void Update();
    void Update(double deltaSeconds);
    void Mix(float* out, int frames);

private:
    AudioMixer _mixer;
    std::unique_ptr<AudioBackend> _backend;
    std::vector<std::unique_ptr<AudioSource>> _sources;
    std::vector<float> _chunk;
};

}  // namespace Engine
