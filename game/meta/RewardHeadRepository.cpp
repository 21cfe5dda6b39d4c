#include "game/meta/RewardHeadRepository.h"

namespace Zorbit {

RewardHeadRepository::RewardHeadRepository(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

}  // namespace Zorbit
