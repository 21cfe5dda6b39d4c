#pragma once
// SandTower: a mound of sand around a chest. Spraying washes it down; the chest opens once the
// wash is complete and pays its coins.
//
// Contract:
// - On start the tower gives its chest its look and coin count (Chest::InitChest(_chestNumber))
//   and subscribes to its shootable for its own lifetime.
// - A shot calls BlurSandTower(_damageMultiplier * Damage, Duration): blend shape 0 is tweened
//   from its weight now to that weight + damage over `duration` (default ease). On each update
//   a value of at least 99 opens the chest (a chest opens only once) and leaves the weight as it
//   is; a smaller value becomes the weight. With the defaults the fourth shot opens the chest.
// - Tweens are linked to the tower. The mesh holds weights 0..100.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Zorbit {

class Chest;
class WaterShootable;

class SandTower : public Engine::Component {
public:
    // Set with the template.
    std::int32_t _chestNumber = 0;
    float _damageMultiplier = 30.0f;
    Chest* _chest = nullptr;
    Engine::SkinnedMeshRenderer* _towerMeshRenderer = nullptr;
    WaterShootable* _waterShotable = nullptr;

    void BlurSandTower(float damage, float duration);

protected:
    void Start() override;

private:
    Engine::CompositeDisposable _shots;
};

}  // namespace Zorbit
