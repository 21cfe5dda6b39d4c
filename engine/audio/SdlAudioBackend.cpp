#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AudioClip.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Browsers keep a page's sound off until the player interacts with it, and phones count only
// the end of a touch (not its start) as that. SDL resumes on the first press of any kind and
// then stops listening; this keeps trying on every touch end, click and key until the sound
// really runs.
// clang-format off
EM_JS(void, zorbit_resume_sound_on_interaction, (), {
    var events = ["touchend", "pointerup", "mouseup", "keydown"];
    var tryResume = function() {
        var sdl = Module["SDL2"];
        var context = sdl ? sdl.audioContext : undefined;
        if (!context) return;
        if (context.state === "running") {
            events.forEach(function(name) { document.removeEventListener(name, tryResume, true); });
            return;
        }
        context.resume();
    };
    events.forEach(function(name) { document.addEventListener(name, tryResume, true); });
});
// clang-format on
#endif

namespace Engine {

namespace {

constexpr int BytesPerFrame = 2 * static_cast<int>(sizeof(float));

void ResumeSoundOnInteraction() {
#ifdef __EMSCRIPTEN__
    zorbit_resume_sound_on_interaction();
#endif
}

}  // namespace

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
    ResumeSoundOnInteraction();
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
