#pragma once
// SceneLighting: the one directional light, ambient and linear distance fog of a frame.
// `lightDirection` is the direction the light travels (from the light into the
// scene). Fog blends toward `fogColor` from `fogStart` to `fogEnd` (view distance);
// fogEnd <= fogStart turns fog off.

#include <glm/glm.hpp>

namespace Engine {

struct SceneLighting {
    glm::vec3 lightDirection{0.3f, -0.8f, 0.5f};
    glm::vec3 lightColor{1.0f, 0.97f, 0.92f};
    glm::vec3 ambientColor{0.55f, 0.6f, 0.7f};
    glm::vec4 fogColor{0.8f, 0.9f, 1.0f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 90.0f;
};

}  // namespace Engine
