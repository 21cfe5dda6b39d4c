#pragma once
// Bounds: an axis-aligned box in world space, given by its corners (min <= max on every axis
// for a valid box). Used as the coarse volume of a collider and of a query.

#include <glm/glm.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    // Closed box: points and boxes on the boundary count as inside / touching.
    bool Contains(const glm::vec3& point) const;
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
