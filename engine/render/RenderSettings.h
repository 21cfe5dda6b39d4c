#pragma once
// RenderSettings: the scene-wide look that is not a component — ambient light and
// linear distance fog. Process-wide, like the designer's scene settings; Reset() brings
// back the defaults (tests, a fresh scene).
//
// - Without a fog colour of its own, fog uses SkyColors::Horizon of the camera's
//   background, so distant objects melt into the sky.
// - Fog off (or an end not beyond the start) draws no fog at all.
// - Lighting() builds a frame's SceneLighting from these settings, the light (null:
//   the renderer's default light) and the camera's background colour.

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/SceneLighting.h"

namespace Engine {

class Light;

class RenderSettings {
public:
    static glm::vec3 AmbientLight();
    static void SetAmbientLight(const glm::vec3& color);

    static bool Fog();
    static void SetFog(bool enabled);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    // Empty means "the horizon colour of the camera's background".
    static std::optional<glm::vec4> FogColor();
    static void SetFogColor(std::optional<glm::vec4> color);

    static SceneLighting Lighting(const Light* light, const glm::vec4& cameraBackground);
    static void Reset();
};

}  // namespace Engine
