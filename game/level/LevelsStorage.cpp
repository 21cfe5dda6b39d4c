/*
 * Wraps the index before the element access: with three templates, index 3 gives the first again.
 */
#include "game/level/LevelsStorage.h"

#include "game/level/StorageIndex.h"

namespace Zorbit {

const Engine::Template& LevelsStorage::GetLevel(int index) const {
    const int at = StorageIndex::Wrap(index, Count(), "LevelsStorage", "GetLevel");
    return _level[static_cast<std::size_t>(at)];
}

}  // namespace Zorbit
