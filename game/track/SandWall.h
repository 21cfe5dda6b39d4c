#pragma once
// SandWall: a wall of sand segments across the track. Segment i is the i-th WaterShootable
// among the wall's descendants, the i-th SandWallTrigger and blend shape i of the wall's mesh
// (all in hierarchy order; the template keeps the three in step).
//
// Contract:
// - On awake the wall collects its triggers and subscribes to every shootable's shots for its
//   own lifetime. A shot on segment i logs "Shot to i sand wall" and calls
//   BlurSandWall(i, _damageMultiplier * Damage, Duration); dirty water washes the same.
// - BlurSandWall logs "Start blur wall i" and tweens the weight of blend shape i from its value
//   now to that value + damage over `duration` (default ease). Overlapping tweens each start
//   from the weight current at their own start. Weights are not capped.
// - In the very update in which the tweened weight reaches _triggerDeactivateTreshold, the
//   segment's trigger is hidden; it never blocks again (nothing shows it).
// - Tweens are linked to the wall: destroying it kills them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Zorbit {

class SandWallTrigger;

class SandWall : public Engine::Component {
public:
    // Set with the template.
    float _damageMultiplier = 20.0f;
    float _triggerDeactivateTreshold = 80.0f;
    Engine::SkinnedMeshRenderer* _wallMeshRenderer = nullptr;

    void BlurSandWall(int wallId, float damage, float duration);
    const std::vector<SandWallTrigger*>& Triggers() const { return _sandWallTriggers; }

protected:
    void Awake() override;

private:
    std::vector<SandWallTrigger*> _sandWallTriggers;
    Engine::CompositeDisposable _shots;
};

}  // namespace Zorbit
