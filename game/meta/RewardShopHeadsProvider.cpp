#include "game/meta/RewardShopHeadsProvider.h"

namespace Zorbit {

RewardShopHeadsProvider::RewardShopHeadsProvider(DVRWrapper& dvr, GameStorage& gameStorage)
    : _dvr(dvr), _gameStorage(gameStorage) {}

}  // namespace Zorbit
