/*
 * Turns a radius, height and axis number into a world-space segment with a radius. Setters mark
 * the cached shape stale, and ComputeWorldShape derives the new one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace Engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const glm::vec3& center)
    : _center(center), _radius(radius), _height(height) {
    // Goes through the setter so that a bad direction throws during construction too.
    SetDirection(direction);
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        throw std::out_of_range("CapsuleCollider direction must be 0, 1 or 2");
    }
    _direction = direction;
    MarkShapeDirty();
}

CollisionShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const int d = _direction;
    // The modulo picks the two axes across the capsule: for d = 1 they are 2 (z) and 0 (x).
    const float radial = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    const float radius = std::abs(_radius) * radial;
    // Never less than the radius, so the segment cannot turn inside out: at scale 1, height 1 and
    // radius 2 give 2, and both ends fall on the center.
    const float halfHeight = std::max(std::abs(_height) * scale[d] * 0.5f, radius);
    glm::vec3 localAxis(0.0f);
    localAxis[d] = 1.0f;
    const glm::vec3 axis = t.Rotation() * localAxis;
    const glm::vec3 center = t.TransformPoint(_center);
    const glm::vec3 half = axis * (halfHeight - radius);
    return CapsuleShape{center - half, center + half, radius};
}

}  // namespace Engine
