/*
 * Keeps a position inside a box by clamping it in the local space of the border object.
 */
#include "game/levelend/RectArenaBorder.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace Zorbit {

glm::vec3 RectArenaBorder::ClampPosition(const glm::vec3& pos) const {
    const Engine::Transform& transform = GetTransform();
    // The absolute value keeps the lower limit below the upper one for a negative size; centre 1
    // and size 4 give -1 to 3.
    const glm::vec3 half = glm::abs(_bounds.Size) * 0.5f;
    const glm::vec3 local = transform.InverseTransformPoint(pos);
    const glm::vec3 clamped = glm::clamp(local, _bounds.Center - half, _bounds.Center + half);
    return transform.TransformPoint(clamped);
}

}  // namespace Zorbit
