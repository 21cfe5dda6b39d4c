#pragma once
// Haptics: the game's haptics service. Play(kind) sends one pulse of that kind to the
// device when there is one and haptics are enabled; with no device it logs one debug
// line per pulse instead (desktop, headless); when disabled it does nothing at all.

#include <memory>

#include "platform/haptics/HapticKind.h"
#include "platform/haptics/IHapticDevice.h"

namespace Platform {

class Haptics {
public:
    // A null device means none: pulses are logged.
    explicit Haptics(std::unique_ptr<IHapticDevice> device = nullptr);
    // Opens SDL's first haptic device if there is one.
    static Haptics WithSdlDevice();

    void Play(HapticKind kind);
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    bool HasDevice() const { return _device != nullptr; }

private:
    std::unique_ptr<IHapticDevice> _device;
    bool _enabled = true;
};

}  // namespace Platform
