/*
 * Turns water shots into a growing blend shape weight on the sand mesh and opens the chest once
 * that weight gets high enough.
 */
#include "game/track/SandTower.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/Chest.h"

namespace Zorbit {

namespace {
// The wear at which the chest is free.
constexpr float kOpenWeight = 99.0f;
}  // namespace

void SandTower::Start() {
    if (_chest) _chest->InitChest(_chestNumber);
    if (!_waterShotable) return;
    _shots.Add(_waterShotable->Shooted().Subscribe([this](const WaterShootable::ShootData& shot) {
        BlurSandTower(_damageMultiplier * static_cast<float>(shot.Damage), shot.Duration);
    }));
}

void SandTower::BlurSandTower(float damage, float duration) {
    // Without a mesh no wear is remembered: each shot starts from 0 and must reach 99 by itself.
    const float from = _towerMeshRenderer ? _towerMeshRenderer->GetBlendShapeWeight(0) : 0.0f;
    Engine::Tweens::Virtual(from, from + damage, duration, [this](float weight) {
        // Returning before the write keeps the stored weight below 99, so a later shot can cross
        // the mark and call OpenChest again.
        if (weight >= kOpenWeight) {
            if (_chest) _chest->OpenChest();
            return;
        }
        if (_towerMeshRenderer) _towerMeshRenderer->SetBlendShapeWeight(0, weight);
    })->SetLink(GetGameObject());
}

}  // namespace Zorbit
