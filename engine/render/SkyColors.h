#pragma once
// SkyColors: the two ends of the sky gradient derived from one base colour — lighter and
// softer at the horizon, deeper at the top. Fog should use Horizon() so that distant
// objects melt into the sky.

#include <glm/glm.hpp>

namespace Engine::SkyColors {

inline glm::vec4 Horizon(const glm::vec4& base) {
    return {glm::mix(glm::vec3(base), glm::vec3(1.0f), 0.55f), 1.0f};
}
inline glm::vec4 Top(const glm::vec4& base) {
    const glm::vec3 deeper = glm::vec3(base) * 0.78f;
    return {glm::mix(deeper, glm::vec3(0.1f, 0.2f, 0.55f), 0.2f), 1.0f};
}

}  // namespace Engine::SkyColors
