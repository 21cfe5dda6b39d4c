/*
 * Keeps one process-wide set of ambient and fog values and combines it with a light and a camera
 * background into the SceneLighting of a frame. The accessors and Reset all go through Current(),
 * so a change shows up in the next call to Lighting, while a SceneLighting already returned keeps
 * its values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/SkyColors.h"

namespace Engine {

namespace {
struct Settings {
    // Defaults come from SceneLighting itself, so they are defined in one place.
    glm::vec3 ambient = SceneLighting{}.ambientColor;
    bool fog = false;
    float fogStart = SceneLighting{}.fogStart;
    float fogEnd = SceneLighting{}.fogEnd;
    std::optional<glm::vec4> fogColor;
};
Settings& Current() {
    // Created on first use, so calls made during static initialisation find it ready.
    static Settings settings;
    return settings;
}
}  // namespace

glm::vec3 RenderSettings::AmbientLight() {
    return Current().ambient;
}
void RenderSettings::SetAmbientLight(const glm::vec3& color) {
    Current().ambient = color;
}
bool RenderSettings::Fog() {
    return Current().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Current().fog = enabled;
}
float RenderSettings::FogStartDistance() {
    return Current().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Current().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return Current().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Current().fogEnd = distance;
}
std::optional<glm::vec4> RenderSettings::FogColor() {
    return Current().fogColor;
}
void RenderSettings::SetFogColor(std::optional<glm::vec4> color) {
    Current().fogColor = color;
}

SceneLighting RenderSettings::Lighting(const Light* light, const glm::vec4& cameraBackground) {
    const Settings& s = Current();
    SceneLighting lighting;
    // Without a light, the direction and colour that SceneLighting starts with remain.
    if (light) {
        lighting.lightDirection = light->Direction();
        lighting.lightColor = light->LitColor();
    }
    lighting.ambientColor = s.ambient;
    lighting.fogColor = s.fogColor.value_or(SkyColors::Horizon(cameraBackground));
    if (s.fog && s.fogEnd > s.fogStart) {
        lighting.fogStart = s.fogStart;
        lighting.fogEnd = s.fogEnd;
    } else {
        // Both distances must be overwritten, because SceneLighting brings its own fog defaults.
        lighting.fogStart = 0.0f;
        lighting.fogEnd = 0.0f;
    }
    return lighting;
}

void RenderSettings::Reset() {
    Current() = Settings{};
}

}  // namespace Engine
