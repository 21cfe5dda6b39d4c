#pragma once
// SdlAudioBackend: an SDL2 audio device fed with SDL_QueueAudio from the main thread.
//
// - Open() starts the SDL audio subsystem only and opens the default output device as
//   48 kHz stereo float (SDL converts if the hardware differs). It returns null and sets
//   `error` when no device can be opened; the subsystem is then shut again.
// - FramesWanted tops the device queue up to LeadFrames (64 ms) whatever the frame
//   time: a slow frame never makes the queue grow beyond it, and after a stall that
//   drained the queue it is refilled to the lead and the missed audio is skipped.
// - In the browser the device is open from the start but silent until the player's first
//   touch, click or key: browsers let a page make sound only after an interaction.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace Engine {

class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int LeadFrames = 3072;  // 64 ms at 48 kHz

    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl"; }
    int FramesWanted(double deltaSeconds) override;
    void Submit(const float* interleavedStereo, int frames) override;
    int QueuedFrames() const override;

    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& DriverName() const { return _driver; }

private:
    SdlAudioBackend(std::uint32_t device, std::string driver)
        : _device(device), _driver(std::move(driver)) {}

    std::uint32_t _device;
    std::string _driver;
};

}  // namespace Engine
