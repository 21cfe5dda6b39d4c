/*
 * Routes each shot on a wall segment to the blend shape with the same index, and hides that
 * segment's trigger when the wash has gone far enough. The index is the only link between
 * shootable, shape and trigger.
 */
#include "game/track/SandWall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/SandWallTrigger.h"

namespace Zorbit {

void SandWall::Awake() {
    _sandWallTriggers = GetGameObject().GetComponentsInChildren<SandWallTrigger>(true);
    const std::vector<WaterShootable*> shootables =
        GetGameObject().GetComponentsInChildren<WaterShootable>(true);
    for (int i = 0; i < static_cast<int>(shootables.size()); ++i) {
        _shots.Add(shootables[static_cast<std::size_t>(i)]->Shooted().Subscribe(
            [this, i](const WaterShootable::ShootData& shot) {
                Engine::Log::Debug("Shot to " + std::to_string(i) + " sand wall");
                BlurSandWall(i, _damageMultiplier * static_cast<float>(shot.Damage), shot.Duration);
            }));
    }
}

void SandWall::BlurSandWall(int wallId, float damage, float duration) {
    Engine::Log::Debug("Start blur wall " + std::to_string(wallId));
    // Without a mesh there is no tween, so the trigger is never hidden from here.
    if (!_wallMeshRenderer) return;
    const float from = _wallMeshRenderer->GetBlendShapeWeight(wallId);
    Engine::Tweens::Virtual(from, from + damage, duration, [this, wallId](float weight) {
        _wallMeshRenderer->SetBlendShapeWeight(wallId, weight);
        // With the default factor, four finished shots of Damage 1 go 20, 40, 60, 80 and hide the
        // trigger.
        if (weight < _triggerDeactivateTreshold) return;
        // There may be fewer triggers than shootables; such a segment still washes down.
        if (wallId >= 0 && wallId < static_cast<int>(_sandWallTriggers.size())) {
            _sandWallTriggers[static_cast<std::size_t>(wallId)]->Hide();
        }
    })->SetLink(GetGameObject());
}

}  // namespace Zorbit
