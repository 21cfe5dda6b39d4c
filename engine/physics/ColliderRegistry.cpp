#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerSystem.h"

namespace Engine {

ColliderRegistry& ColliderRegistry::Get() {
    static ColliderRegistry registry;
    return registry;
}

void ColliderRegistry::Add(Collider& collider) {
    if (collider._registered) return;
    collider._registered = true;
    _colliders.push_back(&collider);
}

void ColliderRegistry::Remove(Collider& collider) {
    if (!collider._registered) return;
    collider._registered = false;
    // Erase (not swap) keeps enable order, so equal-distance hits resolve the same way each run.
    std::erase(_colliders, &collider);
    TriggerSystem::Get().ForgetCollider(collider);
}

}  // namespace Engine
