#pragma once
// ParticleInstance: one live particle as the renderer draws it — a camera-facing
// square of `size` world units centred at `position`, turned by `rotation` degrees
// about the view axis.

#include <glm/glm.hpp>

namespace Engine {

struct ParticleInstance {
    glm::vec3 position{0.0f};
    float size = 0.1f;
    glm::vec4 color{1.0f};
    float rotation = 0.0f;
};

}  // namespace Engine
