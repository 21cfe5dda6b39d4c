#pragma once
// TriggerBody: marks an object that moves (the runner, a projectile) and reports trigger
// enters for the colliders of its tree: those on its object and on children whose nearest
// active-and-enabled TriggerBody up the hierarchy is this one.
//
// In every FrameEvents::Physics phase, while the body is active-and-enabled, each of its
// colliders is tested against every other active-and-enabled collider outside its tree whose
// layer is in CollisionMask(), where at least one of the two is a trigger. When such a pair
// starts to overlap (it did not at the previous physics step), OnTriggerEnter(other collider)
// goes to every active-and-enabled component of the body's object, then
// OnTriggerEnter(body collider) to every active-and-enabled component of the other side: the
// object of the other collider's TriggerBody if it has one, else the other collider's own
// object. A pair that stays overlapping stays quiet; one that separates and meets again fires
// again. Disabling or deactivating a collider or body forgets its pairs, so enabling it again
// while overlapping fires again. Callbacks may destroy, deactivate or disable anything; pairs
// whose collider or body leaves during the callbacks are not reported.
//
// Sweep (off by default): a fast mover can pass through a thin volume between two frames. With
// SetSweep(true), each body collider also counts as overlapping whatever the capsule swept by
// its largest inscribed sphere touches, from where the collider was at the previous physics
// step (the body's movement since then, relative to the other side's body) to where it is now.
// Rotation since the last step is not swept. Call ResetSweep() after a teleport so the jump is
// not swept.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

class TriggerBody : public Component {
public:
    ~TriggerBody() override;

    std::uint32_t CollisionMask() const { return _collisionMask; }
    void SetCollisionMask(std::uint32_t mask) { _collisionMask = mask; }

    bool Sweeps() const { return _sweep; }
    void SetSweep(bool sweep) { _sweep = sweep; }
    // The next physics step sweeps nothing; later steps sweep from the position then.
    void ResetSweep();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class TriggerSystem;

    std::uint32_t _collisionMask = LayerMask::kEverything;
    bool _sweep = false;
    bool _registered = false;
    bool _hasLastPosition = false;
    glm::vec3 _lastPosition{0.0f};
};

}  // namespace Engine
