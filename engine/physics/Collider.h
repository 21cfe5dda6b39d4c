#pragma once
// Collider: the base of the shapes that queries hit and trigger bodies touch.
//
// Contract:
// - A collider takes part in queries and trigger tests exactly while it is active-and-enabled
//   (its object active in hierarchy and the component enabled); it joins the physics registry
//   in OnEnable and leaves it in OnDisable or when it is destroyed.
// - Its layer is its GameObject's layer, read at query time.
// - WorldShape() is the volume in world space, derived from the transform (position, rotation,
//   lossy scale) and the collider's own values. It is cached and recomputed when the
//   transform's ChangeVersion moves or a value of the collider changes.
// - Colliders are plain data for the physics module: OnEnable/OnDisable are final here.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/CollisionShape.h"

namespace Engine {

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    int GetLayer() const;

    const CollisionShape& WorldShape() const;
    // World-space axis-aligned box around WorldShape().
    Engine::Bounds Bounds() const;

protected:
    // The shape from the current transform; called by WorldShape when the cache is stale.
    virtual CollisionShape ComputeWorldShape() const = 0;
    // Derived classes call this whenever one of their values changes.
    void MarkShapeDirty() { _shapeDirty = true; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class ColliderRegistry;

    void Refresh() const;

    bool _isTrigger = false;
    bool _registered = false;
    mutable bool _shapeDirty = true;
    mutable std::uint64_t _shapeVersion = 0;
    mutable CollisionShape _shape;
    mutable Engine::Bounds _bounds;
};

}  // namespace Engine
