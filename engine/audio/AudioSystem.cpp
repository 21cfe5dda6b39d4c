/*
 * Moves sound from the sources to the output device, pulled by what the backend asks for rather
 * than pushed at a fixed rate. Update turns the backend's frame count into chunks, Mix sums the
 * sources into the shared chunk buffer and limits the sum, and Submit hands each chunk over before
 * the next overwrites it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

std::unique_ptr<AudioBackend> MakeBackend(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (auto device = SdlAudioBackend::Open(error)) return device;
        Log::Warning("audio: no sound device (" + error + "); continuing silently");
    }
    return std::make_unique<SilentAudioBackend>();
}

// Identity below the threshold; above it a tanh knee with matching slope that
// approaches but never passes 1.
float SoftLimit(float x) {
    constexpr float t = AudioSystem::LimiterThreshold;
    const float a = std::fabs(x);
    if (a <= t) return x;
    // Huge, infinite and NaN inputs fail this comparison: NaN becomes 0, the rest become 1 with
    // their sign.
    if (!(a < 1e30f)) return x != x ? 0.0f : std::copysign(1.0f, x);
    // An input of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
    const float y = t + (1.0f - t) * std::tanh((a - t) / (1.0f - t));
    return std::copysign(std::fmin(y, 1.0f), x);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : AudioSystem(MakeBackend(output)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      _chunk(2 * ChunkFrames) {}

AudioSystem::~AudioSystem() = default;

AudioSource& AudioSystem::CreateSource(std::string name) {
    _sources.push_back(std::make_unique<AudioSource>(std::move(name)));
    return *_sources.back();
}

void AudioSystem::DestroySource(AudioSource& source) {
    std::erase_if(_sources, [&](const auto& s) { return s.get() == &source; });
}

void AudioSystem::Update() {
    Update(Time::UnscaledDeltaTime());
}

void AudioSystem::Update(double deltaSeconds) {
    int frames = _backend->FramesWanted(deltaSeconds);
    // A request of 2500 frames goes out as 1024, 1024 and 452, so the buffer never grows.
    while (frames > 0) {
        const int n = std::min(frames, ChunkFrames);
        Mix(_chunk.data(), n);
        _backend->Submit(_chunk.data(), n);
        frames -= n;
    }
}

void AudioSystem::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& source : _sources) {
        const MixerGroup* group = source->OutputGroup();
        const float gain = group ? group->EffectiveGain() : _mixer.Master().EffectiveGain();
        source->Render(out, frames, gain);
    }
    // Limiting comes after the sum, because limited sources could still add up past 1.
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftLimit(out[i]);
}

}  // namespace Engine
