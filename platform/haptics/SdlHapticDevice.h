#pragma once
// SdlHapticDevice: the first haptic device SDL's haptic subsystem finds, playing pulses
// as simple rumbles. Open returns null when there is none (no device, no rumble
// support, or the subsystem is unavailable, as on a headless machine); the subsystem
// is then left as it was found.

#include <memory>

#include "platform/haptics/IHapticDevice.h"

namespace Platform {

class SdlHapticDevice : public IHapticDevice {
public:
    static std::unique_ptr<SdlHapticDevice> Open();
    ~SdlHapticDevice() override;
    SdlHapticDevice(const SdlHapticDevice&) = delete;
    SdlHapticDevice& operator=(const SdlHapticDevice&) = delete;

    bool Play(const HapticPulse& pulse) override;

private:
    explicit SdlHapticDevice(void* haptic) : _haptic(haptic) {}
    void* _haptic;  // SDL_Haptic*, kept opaque so SDL stays out of this header
};

}  // namespace Platform
