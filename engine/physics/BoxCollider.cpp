/*
 * Setters only mark the cached shape stale; ComputeWorldShape later rebuilds the oriented box from
 * the transform and the local values.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace Engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    MarkShapeDirty();
}

CollisionShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::quat rotation = t.Rotation();
    BoxShape box;
    box.center = t.TransformPoint(_center);
    box.axes = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0),
                rotation * glm::vec3(0, 0, 1)};
    // A size of 2 under a scale of -3 gives |-6| * 0.5 = 3.
    box.halfExtents = glm::abs(_size * t.LossyScale()) * 0.5f;
    return box;
}

}  // namespace Engine
