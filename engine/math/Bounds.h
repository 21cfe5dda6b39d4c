#pragma once
// Bounds: an axis-aligned box given by its corners (min <= max on every axis for a valid box).
// A default-constructed box is empty (min = +inf, max = -inf): encapsulating a point into it
// makes it that point. Meshes, colliders and queries use it as their coarse volume.

#include <limits>

#include <glm/glm.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::infinity()};
    glm::vec3 max{-std::numeric_limits<float>::infinity()};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {min, max}; }
    static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    // Closed box: points and boxes on the boundary count as inside / touching.
    bool Contains(const glm::vec3& point, float tolerance = 0.0f) const;
    bool Intersects(const Bounds& other) const;
    // True if the ray origin + t * direction, 0 <= t <= maxDistance, touches the box.
    // `direction` need not be unit length; maxDistance is in units of it and may be infinite.
    bool IntersectsRay(const glm::vec3& origin, const glm::vec3& direction,
                       float maxDistance) const;
    // Grows the box to hold `point` / `other`.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
};

}  // namespace Engine
