#pragma once
// DefaultLevels: the built-in first set of levels, played until levels are read from content
// files: one list of six levels whose curving start tracks grow from 60 to 140 world units,
// each with its own background colour, one to three final tracks and an arena, and a reward
// table that grows by level. The levels carry no heads, gates or gun table yet (their gun
// settings hold the jet traits only); those arrive with the content files.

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
