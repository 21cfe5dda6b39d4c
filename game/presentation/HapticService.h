#pragma once
// HapticService: one haptic pulse of a kind, gated by the player's haptics setting.
//
// Contract:
// - Haptic(kind) reads the stored haptics setting (GameStorage::Haptic) at the call: on, the
//   platform's haptics play one pulse of that kind (never a plain vibration in its place); off,
//   nothing happens. Before the storage is loaded the setting holds false, so no pulse comes
//   before the first state of the flow has loaded the settings.
// - `haptics` is the platform's haptics the pulses go to; without one the service makes its own
//   without a device, which logs each pulse at debug level (desktop, headless). The host that
//   owns a real device passes a Haptics built on it.

#include <memory>

#include "platform/haptics/HapticKind.h"

namespace DEZ {
class StoragePropertyBool;
}

namespace Platform {
class Haptics;
}

namespace Zorbit {

class GameStorage;

class HapticService {
public:
    explicit HapticService(GameStorage& gameStorage);
    HapticService(GameStorage& gameStorage, std::unique_ptr<Platform::Haptics> haptics);
    ~HapticService();
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;

    void Haptic(Platform::HapticKind kind);

private:
    const DEZ::StoragePropertyBool& _haptic;
    std::unique_ptr<Platform::Haptics> _haptics;
};

}  // namespace Zorbit
