#pragma once
// Light: the scene's one directional light. It shines along its transform's forward;
// what reaches lit surfaces is color * intensity.
//
// Main() is the first light that became enabled and is still active-and-enabled (null
// when none is); further lights are ignored by the renderer.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Light : public Component {
public:
    ~Light() override;

    static Light* Main();

    glm::vec4 color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;

    // Unit direction the light travels (from the light into the scene).
    glm::vec3 Direction() const;
    glm::vec3 LitColor() const { return glm::vec3(color) * intensity; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
