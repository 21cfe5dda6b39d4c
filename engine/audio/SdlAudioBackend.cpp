#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"

namespace Engine {

namespace {
constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(float));
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::Frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = nullptr;  // queued audio
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, driver ? driver : "?"));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::QueuedFrames() const {
    return static_cast<int>(SDL_GetQueuedAudioSize(_device) / BytesPerFrame);
}

int SdlAudioBackend::FramesWanted(double) {
    const int queued = QueuedFrames();
    return queued >= LeadFrames ? 0 : LeadFrames - queued;
}

void SdlAudioBackend::Submit(const float* interleavedStereo, int frames) {
    if (frames <= 0) return;
    SDL_QueueAudio(_device, interleavedStereo, static_cast<Uint32>(frames * BytesPerFrame));
}

}  // namespace Engine
