#include "game/meta/RewardHeadProvider.h"

namespace Zorbit {

RewardHeadProvider::RewardHeadProvider(DVRWrapper& dvr, GameStorage& gameStorage)
    : _dvr(dvr), _gameStorage(gameStorage) {}

}  // namespace Zorbit
