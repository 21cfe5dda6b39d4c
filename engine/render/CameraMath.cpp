/*
 * Builds the view and projection matrices and converts between world points and pixels with them.
 * WorldToScreenPoint runs forwards through the matrices; ScreenPointToRay runs backwards through
 * their inverse, and ScreenToWorldPoint walks along that ray. Nothing is stored, so a round trip
 * needs the same matrices and viewport size both ways.
 */
#include "engine/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::CameraMath {

glm::mat4 View(const glm::vec3& position, const glm::quat& rotation) {
    // Rotates first, then moves; the inverse of this camera-to-world matrix takes world points
    // into camera space.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Left-handed: +z in front of the camera maps to depth -1 (near) .. 1 (far).
    return glm::perspectiveLH_NO(glm::radians(fovYDegrees), aspect, nearPlane, farPlane);
}

glm::mat4 Orthographic(float size, float aspect, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, nearPlane, farPlane);
}

namespace {
// View depth of a clip-space z for either projection kind: solved from the inverse.
glm::vec3 Unproject(const glm::vec3& ndc, const glm::mat4& inverseViewProjection) {
    const glm::vec4 p = inverseViewProjection * glm::vec4(ndc, 1.0f);
    // Undoing a perspective projection leaves w different from 1, so the divide is needed to get a
    // position.
    return glm::vec3(p) / p.w;
}
}  // namespace

glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::mat4& view,
                             const glm::mat4& projection, const glm::vec2& viewportSize) {
    const glm::vec4 viewPos = view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection * viewPos;
    const float w = clip.w != 0.0f ? clip.w : 1e-20f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // On an 800 pixel wide viewport, ndc.x 0.5 gives (0.25 + 0.5) * 800 = 600. The depth comes
    // from view space, so it is a distance and not a clip value.
    return {(ndc.x * 0.5f + 0.5f) * viewportSize.x, (ndc.y * 0.5f + 0.5f) * viewportSize.y,
            viewPos.z};
}

Ray ScreenPointToRay(const glm::vec2& screen, const glm::mat4& view, const glm::mat4& projection,
                     const glm::vec2& viewportSize) {
    // Reverses the pixel mapping: 600 of 800 pixels gives 0.75 * 2 - 1 = 0.5.
    const glm::vec2 ndc = screen / viewportSize * 2.0f - 1.0f;
    const glm::mat4 inv = glm::inverse(projection * view);
    const glm::vec3 nearPoint = Unproject({ndc, -1.0f}, inv);
    const glm::vec3 farPoint = Unproject({ndc, 1.0f}, inv);
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, const glm::mat4& view,
                             const glm::mat4& projection, const glm::vec2& viewportSize) {
    // Walk along the pixel's ray until the view depth matches.
    const Ray ray = ScreenPointToRay(glm::vec2(screen), view, projection, viewportSize);
    // Columns 2 and 3 of the camera-to-world matrix are the camera's forward axis and its
    // position.
    const glm::vec3 forward = glm::vec3(glm::inverse(view)[2]);
    const glm::vec3 camera = glm::vec3(glm::inverse(view)[3]);
    const float startDepth = glm::dot(ray.origin - camera, forward);
    const float perUnit = glm::dot(ray.direction, forward);
    // The ray starts on the near plane and may lean away from forward, so both are allowed for:
    // depth 10, start 0.3 and 0.8 depth per unit give 9.7 / 0.8 = 12.125. A ray that gains no
    // depth returns its origin.
    const float distance = perUnit != 0.0f ? (screen.z - startDepth) / perUnit : 0.0f;
    return ray.GetPoint(distance);
}

bool IsVisible(const glm::vec3& world, const glm::mat4& view, const glm::mat4& projection,
               const glm::vec2& viewportSize) {
    const glm::vec3 s = WorldToScreenPoint(world, view, projection, viewportSize);
    // Depth must be positive, since pixels are meaningless behind the camera. Viewport edges count
    // as inside; the near and far planes are not tested.
    return s.z > 0.0f && s.x >= 0.0f && s.y >= 0.0f && s.x <= viewportSize.x &&
           s.y <= viewportSize.y;
}

}  // namespace Engine::CameraMath
