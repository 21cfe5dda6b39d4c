#pragma once
// Everything about one point of a SplinePath, as SplinePath::Sample returns it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};         // unit tangent, direction of increasing percent
    glm::vec3 up{0.0f, 1.0f, 0.0f};              // unit, perpendicular to forward
    glm::vec3 right{1.0f, 0.0f, 0.0f};           // cross(up, forward): left-handed
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // maps (0,0,1) to forward, (0,1,0) to up
    float percent = 0.0f;                        // the clamped percent that was sampled
};

}  // namespace Engine
