#pragma once
// LevelsStoragesStorage: the level lists the remote tuning chooses from. A designer asset that
// owns its lists.

#include <vector>

#include "game/level/LevelsStorage.h"

namespace Zorbit {

class LevelsStoragesStorage {
public:
    std::vector<LevelsStorage> _storages;

    int Count() const { return static_cast<int>(_storages.size()); }
    // The list at index clamped to 0 .. Count() - 1, so a tuned index out of range plays the
    // nearest list. No lists throws std::logic_error.
    const LevelsStorage& GetStorage(int index) const;
};

}  // namespace Zorbit
