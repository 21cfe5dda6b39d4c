#pragma once
// DefaultLevels: the level lists and rewards of the shipped content (content/levels/), found
// with FindContentRoot and read through LoadGameContent. Kept for the scene builder until it
// loads the whole GameContent itself.
//
// Contract: content that cannot be found or has any problem throws std::runtime_error whose
// message lists one problem per line (the same lines ValidateContent gives).

#include <memory>

#include "game/level/LevelsRewardStorage.h"
#include "game/level/LevelsStoragesStorage.h"

namespace Zorbit {

struct DefaultLevelContent {
    std::unique_ptr<LevelsStoragesStorage> Storages;
    std::unique_ptr<LevelsRewardStorage> Rewards;
};

DefaultLevelContent BuildDefaultLevelContent();

}  // namespace Zorbit
