/*
 * Plays pulses through SDL's simple rumble interface. Open returns an object only once the device
 * is ready to rumble, and that object then owns both the open device and one reference to the
 * haptic subsystem.
 */
#include "platform/haptics/SdlHapticDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace Platform {

std::unique_ptr<SdlHapticDevice> SdlHapticDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Engine::Log::Debug(std::string("haptics: no haptic subsystem (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (SDL_NumHaptics() > 0) {
        if (SDL_Haptic* haptic = SDL_HapticOpen(0)) {
            // SDL needs the rumble effect initialised before it can be played, so a device failing
            // either check is closed and the subsystem released below.
            if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
                SDL_HapticRumbleInit(haptic) == 0) {
                Engine::Log::Debug(std::string("haptics: using ") + SDL_HapticName(0));
                return std::unique_ptr<SdlHapticDevice>(new SdlHapticDevice(haptic));
            }
            SDL_HapticClose(haptic);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHapticDevice::~SdlHapticDevice() {
    // The device is closed while its subsystem is still running.
    SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHapticDevice::Play(const HapticPulse& pulse) {
    return SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), pulse.strength,
                                pulse.milliseconds) == 0;
}

}  // namespace Platform
