#pragma once
// LevelService: builds the one level instance that is played, as a child of its own object.
//
// Contract:
// - Build() destroys the instance built before (at the end of the frame, so the old and the
//   new one coexist until then), instantiates the template for the stored level index
//   (GameStorage::CurrentLevel, looped by the provider) through the container, so every
//   injectable component of the level is constructed before any Awake, and substitutes the
//   level's head placeholders. A template whose root carries no Level throws std::logic_error.
// - ToNextLevel() stores CurrentLevel + 1 at once; the next Build() plays that level.
// - Show() / Hide() activate / deactivate this object and with it the level instance.
// - CurrentLevel() is the instance last built, or null before the first Build and once that
//   instance is gone.
// - `_provider` is set with the scene; Construct resolves GameStorage and keeps the container,
//   which outlives the scene's components.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class GameStorage;
class Level;
class LevelProvider;

class LevelService : public Engine::Component, public Engine::IInjectable {
public:
    LevelProvider* _provider = nullptr;

    void Construct(Engine::DiContainer& container) override;

    void Build();
    void ToNextLevel();
    void Show();
    void Hide();
    Level* CurrentLevel() const;

private:
    GameStorage* _storage = nullptr;
    Engine::DiContainer* _container = nullptr;
    Level* _currentLevel = nullptr;
    Engine::AliveToken _currentLevelAlive;
};

}  // namespace Zorbit
