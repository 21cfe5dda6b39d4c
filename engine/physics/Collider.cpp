/*
 * Caches a collider's world shape and bounds, and ties its registry membership to enabling,
 * disabling and destruction. Both getters go through Refresh, which updates shape and bounds
 * together.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/TriggerSystem.h"

namespace Engine {

Collider::~Collider() {
    // Normally OnDisable has already left the registry; this covers deletion without it.
    ColliderRegistry::Get().Remove(*this);
}

int Collider::GetLayer() const {
    return GetGameObject().GetLayer();
}

// The reference points into the cache, so a later refresh changes what it shows.
const CollisionShape& Collider::WorldShape() const {
    Refresh();
    return _shape;
}

Engine::Bounds Collider::Bounds() const {
    Refresh();
    return _bounds;
}

void Collider::Refresh() const {
    const std::uint64_t version = GetTransform().ChangeVersion();
    // The version catches transform changes; the flag catches changed collider values and forces
    // the first computation, whatever the version is.
    if (!_shapeDirty && version == _shapeVersion) return;
    _shape = ComputeWorldShape();
    _bounds = ShapeBounds(_shape);
    _shapeVersion = version;
    _shapeDirty = false;
}

void Collider::OnEnable() {
    ColliderRegistry::Get().Add(*this);
}

void Collider::OnDisable() {
    ColliderRegistry::Get().Remove(*this);
}

}  // namespace Engine
