/*
 * Forwards haptic pulses when a stored flag allows them; the flag is held by reference, so the
 * storage must outlive the service.
 */
#include "game/presentation/HapticService.h"

#include "game/storage/GameStorage.h"
#include "platform/haptics/Haptics.h"

namespace Zorbit {

HapticService::HapticService(GameStorage& gameStorage) : HapticService(gameStorage, nullptr) {}

HapticService::HapticService(GameStorage& gameStorage, std::unique_ptr<Platform::Haptics> haptics)
    : _haptic(gameStorage.Haptic),
      _haptics(haptics ? std::move(haptics) : std::make_unique<Platform::Haptics>()) {}

// Defined here because the unique_ptr needs the complete Platform::Haptics to delete it.
HapticService::~HapticService() = default;

void HapticService::Haptic(Platform::HapticKind kind) {
    if (_haptic.Value()) _haptics->Play(kind);
}

}  // namespace Zorbit
