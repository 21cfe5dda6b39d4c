/*
 * Keeps one played level in step with the stored index. ToNextLevel only moves the index, so a
 * Build must follow before the new level appears. The raw level pointer is paired with an alive
 * token, which CurrentLevel consults before handing the pointer out.
 */
#include "game/level/LevelService.h"

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelProvider.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

void LevelService::Construct(Engine::DiContainer& container) {
    _storage = &container.Resolve<GameStorage>();
    _container = &container;
}

void LevelService::Build() {
    if (!_container || !_storage) throw std::logic_error("LevelService: used before Construct");
    if (!_provider) throw std::logic_error("LevelService: no LevelProvider was set");
    if (Level* previous = CurrentLevel()) Engine::Destroy(previous->GetGameObject());
    // The old instance lives until the end of the frame, so its token may still read as alive.
    // Clearing both keeps CurrentLevel null if a later step throws.
    _currentLevel = nullptr;
    _currentLevelAlive = {};

    const Engine::Template& source = _provider->GetLevel(_storage->CurrentLevel.Value());
    Engine::GameObject& instance = _container->Instantiate(source, &GetGameObject().GetTransform());
    Level* level = instance.GetComponent<Level>();
    if (!level) {
        // The instance already hangs under this object, so it is removed before the throw.
        Engine::Destroy(instance);
        throw std::logic_error("LevelService: level template '" + source.GetName() +
                               "' has no Level on its root");
    }
    _currentLevel = level;
    _currentLevelAlive = level->GetAliveToken();
    // Runs after the level is recorded, so CurrentLevel already returns it during the
    // substitution.
    level->LevelHeads().SubstitutePlaceholders();
}

void LevelService::ToNextLevel() {
    if (!_storage) throw std::logic_error("LevelService: used before Construct");
    _storage->CurrentLevel.SetValue(_storage->CurrentLevel.Value() + 1);
}

void LevelService::Show() {
    GetGameObject().SetActive(true);
}

void LevelService::Hide() {
    GetGameObject().SetActive(false);
}

Level* LevelService::CurrentLevel() const {
    return _currentLevelAlive.IsAlive() ? _currentLevel : nullptr;
}

}  // namespace Zorbit
