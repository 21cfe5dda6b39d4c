#include "game/meta/EvolveHeadsRepository.h"

namespace Zorbit {

EvolveHeadsRepository::EvolveHeadsRepository(GameStorage& gameStorage)
    : _gameStorage(gameStorage) {}

}  // namespace Zorbit
