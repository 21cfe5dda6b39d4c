#pragma once
// LevelProvider: which level template is played for a level index: the list chosen by the
// remote tuning ("I_STORAGE_LEVEL", read anew at every call), looped by the index.
//
// Contract: `_storage` is set with the scene and outlives it; a provider without one, or a
// lookup before Construct, throws std::logic_error.

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Engine {
class Template;
}

namespace Zorbit {

class DVRWrapper;
class LevelsStorage;
class LevelsStoragesStorage;

class LevelProvider : public Engine::Component, public Engine::IInjectable {
public:
    LevelsStoragesStorage* _storage = nullptr;

    void Construct(Engine::DiContainer& container) override;

    // The tuned list, clamped to the lists there are.
    const LevelsStorage& CurrentStorage() const;
    // CurrentStorage().GetLevel(index).
    const Engine::Template& GetLevel(int index) const;

private:
    DVRWrapper* _dvr = nullptr;
};

}  // namespace Zorbit
