/*
 * Plays haptic kinds on an owned device, translating each through PulseFor, or logs them when
 * there is none.
 */
#include "platform/haptics/Haptics.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/haptics/SdlHapticDevice.h"

namespace Platform {

Haptics::Haptics(std::unique_ptr<IHapticDevice> device) : _device(std::move(device)) {}

Haptics Haptics::WithSdlDevice() {
    return Haptics(SdlHapticDevice::Open());
}

void Haptics::Play(HapticKind kind) {
    if (!_enabled) return;
    if (!_device) {
        Engine::Log::Debug(std::string("haptics: ") + ToString(kind) + " pulse (no device)");
        return;
    }
    // A refusal is only logged; the device is kept, so the next call tries it again.
    if (!_device->Play(PulseFor(kind))) {
        Engine::Log::Debug(std::string("haptics: the device refused a ") + ToString(kind) +
                           " pulse");
    }
}

}  // namespace Platform
