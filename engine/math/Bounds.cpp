/*
 * Point, box and ray tests for an axis-aligned box, plus growing it. The tests treat min and max
 * as inclusive limits on each axis, and both Encapsulate overloads widen the same corners in
 * place.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Bounds::Contains(const glm::vec3& point, float tolerance) const {
    const glm::vec3 t(tolerance);
    return glm::all(glm::greaterThanEqual(point, min - t)) &&
           glm::all(glm::lessThanEqual(point, max + t));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, max));
}

bool Bounds::IntersectsRay(const glm::vec3& origin, const glm::vec3& direction,
                           float maxDistance) const {
    if (maxDistance < 0.0f) return false;
    float enter = 0.0f;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // With a zero component the ray never leaves its slab on this axis, so the origin alone
        // decides. Dividing instead could give 0 * inf, a NaN, when the origin lies on a face.
        if (direction[i] == 0.0f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return false;
            continue;
        }
        const float inv = 1.0f / direction[i];
        float t1 = (min[i] - origin[i]) * inv;
        float t2 = (max[i] - origin[i]) * inv;
        // A negative direction meets the max face first. For min 2, max 4, origin 5 and direction
        // -1, t1 = 3 and t2 = 1 become entry 1 and exit 3.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    return true;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

}  // namespace Engine
