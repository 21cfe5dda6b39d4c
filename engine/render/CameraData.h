#pragma once
// CameraData: what a frame is seen through — matrices from CameraMath, where the camera
// is, and how the background is cleared.

#include <glm/glm.hpp>

namespace Engine {

enum class ClearMode {
    SkyGradient,  // the background colour as a soft vertical gradient (see SkyColors)
    SolidColor,   // the background colour as it is
    DepthOnly,    // keep the colour (overlay cameras)
};

struct CameraData {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec4 backgroundColor{0.45f, 0.72f, 0.95f, 1.0f};
    ClearMode clear = ClearMode::SkyGradient;
};

}  // namespace Engine
