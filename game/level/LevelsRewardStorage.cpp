/*
 * Looks up a level's coin reward, with StorageIndex::Clamp turning any index into a valid position
 * first.
 */
#include "game/level/LevelsRewardStorage.h"

#include "game/level/StorageIndex.h"

namespace Zorbit {

int LevelsRewardStorage::GetForLevel(int index) const {
    const int at = StorageIndex::Clamp(index, Count(), "LevelsRewardStorage", "GetForLevel");
    return _levels[static_cast<std::size_t>(at)].Value;
}

}  // namespace Zorbit
