#pragma once
// CameraMath: projection and screen conversions in our left-handed, y-up, z-forward
// world. A camera looks along its local +z; screen pixels have their origin at the
// bottom-left with y up (as the pointer does), depth is the distance along the view
// axis. Matrices map to GL clip space (x, y, z in -1..1 after the divide), so they can
// be handed to IRenderer unchanged.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Ray.h"

namespace Engine::CameraMath {

// World-to-camera matrix for a camera at `position` with `rotation` (no scale).
glm::mat4 View(const glm::vec3& position, const glm::quat& rotation);
// `fovYDegrees` is the full vertical field of view; aspect = width / height.
glm::mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
// `size` is half the vertical extent, as designers set an orthographic camera.
glm::mat4 Orthographic(float size, float aspect, float nearPlane, float farPlane);

// x, y in pixels from the bottom-left of `viewportSize`; z is the view depth (negative
// behind the camera, where x and y are meaningless).
glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::mat4& view,
                             const glm::mat4& projection, const glm::vec2& viewportSize);
// The ray from the camera through a screen pixel (origin on the near plane).
Ray ScreenPointToRay(const glm::vec2& screen, const glm::mat4& view, const glm::mat4& projection,
                     const glm::vec2& viewportSize);
// The world point at view depth `screen.z` under the pixel (screen.x, screen.y).
glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, const glm::mat4& view,
                             const glm::mat4& projection, const glm::vec2& viewportSize);
// Whether a world point is in front of the camera and inside the viewport.
bool IsVisible(const glm::vec3& world, const glm::mat4& view, const glm::mat4& projection,
               const glm::vec2& viewportSize);

}  // namespace Engine::CameraMath
