/*
 * Setters store local values and mark the world shape dirty; ComputeWorldShape derives the sphere
 * from them and the transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

CollisionShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    // Absolute values keep mirrored scales positive: scale (-2, 1, 1) with radius 0.5 gives 1.
    const glm::vec3 scale = glm::abs(t.LossyScale());
    return SphereShape{t.TransformPoint(_center),
                       std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Engine
