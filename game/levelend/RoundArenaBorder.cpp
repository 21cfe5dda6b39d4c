/*
 * Keeps a position inside a circle by scaling its local x and z.
 */
#include "game/levelend/RoundArenaBorder.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Zorbit {

glm::vec3 RoundArenaBorder::ClampPosition(const glm::vec3& pos) const {
    const Engine::Transform& transform = GetTransform();
    glm::vec3 local = transform.InverseTransformPoint(pos);
    const float distance = std::hypot(local.x, local.z);
    if (distance <= _radius) return pos;
    // With radius 5, local (6, 8) lies at distance 10 and is scaled by 0.5 to (3, 4). A radius of
    // zero or less gives the centre.
    const float scale = _radius > 0.0f ? _radius / distance : 0.0f;
    local.x *= scale;
    local.z *= scale;
    return transform.TransformPoint(local);
}

}  // namespace Zorbit
