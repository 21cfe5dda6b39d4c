#include "game/presentation/HapticService.h"

namespace Zorbit {

HapticService::HapticService(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

}  // namespace Zorbit
