#pragma once
// RaycastHit: where a ray or segment query met a collider. `distance` is measured from the
// query's start along its direction; `point` = start + direction * distance. `normal` is the
// outward surface normal at the point, or the reverse of the query direction when the query
// started inside the collider (distance 0; a zero-length segment gives a zero normal).

#include <glm/glm.hpp>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine
