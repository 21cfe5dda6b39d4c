#pragma once
// Bounds: an axis-aligned box given by centre and half-extents. An empty box (no point
// encapsulated yet) has negative extents; encapsulating into it makes it the point.

#include <glm/glm.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{-1.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    bool IsEmpty() const { return extents.x < 0.0f; }

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    void Encapsulate(const glm::vec3& point) {
        if (IsEmpty()) {
            center = point;
            extents = glm::vec3(0.0f);
            return;
        }
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    bool Contains(const glm::vec3& point, float tolerance = 0.0f) const {
        return !IsEmpty() && glm::all(glm::lessThanEqual(glm::abs(point - center),
                                                         extents + glm::vec3(tolerance)));
    }
};

}  // namespace Engine
