/*
 * Clamps the index before the element access: with two lists, index 5 gives the second list.
 */
#include "game/level/LevelsStoragesStorage.h"

#include "game/level/StorageIndex.h"

namespace Zorbit {

const LevelsStorage& LevelsStoragesStorage::GetStorage(int index) const {
    const int at = StorageIndex::Clamp(index, Count(), "LevelsStoragesStorage", "GetStorage");
    return _storages[static_cast<std::size_t>(at)];
}

}  // namespace Zorbit
