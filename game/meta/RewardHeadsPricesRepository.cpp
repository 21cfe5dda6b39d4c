#include "game/meta/RewardHeadsPricesRepository.h"

namespace Zorbit {

RewardHeadsPricesRepository::RewardHeadsPricesRepository(GameStorage& gameStorage)
    : _gameStorage(gameStorage) {}

}  // namespace Zorbit
