/*
 * Finds a level template in two steps: the tuned value picks a list, then the index picks a
 * template from it. The same index can therefore give another template once the tuning changes.
 */
#include "game/level/LevelProvider.h"

#include <stdexcept>

#include "engine/di/DiContainer.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/storage/DVRWrapper.h"

namespace Zorbit {

void LevelProvider::Construct(Engine::DiContainer& container) {
    _dvr = &container.Resolve<DVRWrapper>();
}

const LevelsStorage& LevelProvider::CurrentStorage() const {
    if (!_storage) throw std::logic_error("LevelProvider: no LevelsStoragesStorage was set");
    if (!_dvr) throw std::logic_error("LevelProvider: used before Construct");
    return _storage->GetStorage(_dvr->StorageLevel());
}

const Engine::Template& LevelProvider::GetLevel(int index) const {
    return CurrentStorage().GetLevel(index);
}

}  // namespace Zorbit
