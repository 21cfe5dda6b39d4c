#include "game/presentation/AudioService.h"

#include "engine/di/DiContainer.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

void AudioService::Construct(Engine::DiContainer& container) {
    _storage = &container.Resolve<GameStorage>();
}

}  // namespace Zorbit
