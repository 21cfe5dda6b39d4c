#pragma once
// CollisionShape: a collider's volume in world space, the form every query and overlap test
// works on. Colliders compute it from their transform; tests may build shapes directly.
//
// - SphereShape: all points within `radius` of `center`.
// - BoxShape: an oriented box; `axes` are unit and orthogonal, `halfExtents` >= 0 along them.
// - CapsuleShape: all points within `radius` of the segment a-b (a == b is a sphere).

#include <array>
#include <variant>

#include <glm/glm.hpp>

#include "engine/math/Bounds.h"

namespace Engine {

struct SphereShape {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

struct BoxShape {
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 halfExtents{0.0f};
};

struct CapsuleShape {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

using CollisionShape = std::variant<SphereShape, BoxShape, CapsuleShape>;

Bounds ShapeBounds(const CollisionShape& shape);
glm::vec3 ShapeCenter(const CollisionShape& shape);
// Radius of the largest sphere around ShapeCenter that lies inside the shape (the body of a
// swept test).
float ShapeInnerRadius(const CollisionShape& shape);

}  // namespace Engine
