/*
 * Keeps the process-wide list of enabled cameras and the screen size, and turns a camera's fields
 * and transform into matrices. OnEnable and OnDisable edit the list that Main and AllCameras read.
 * The conversions rebuild view, projection and pixel size on each call and pass them to
 * CameraMath, so a changed field or target takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so a camera enabled during static initialisation
// still finds a list.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
glm::ivec2& Screen() {
    static glm::ivec2 size{540, 960};
    return size;
}
void Forget(Camera* camera) {
    auto& all = Registry();
    // Keeps the order of the remaining cameras, which Main depends on, and does nothing when the
    // camera is absent.
    all.erase(std::remove(all.begin(), all.end(), camera), all.end());
}
}  // namespace

Camera::~Camera() {
    // Without this, a camera destroyed while still listed would leave a dangling pointer.
    Forget(this);
}

Camera* Camera::Main() {
    const auto& all = Registry();
    for (Camera* c : all) {
        if (c->_main) return c;
    }
    return all.empty() ? nullptr : all.front();
}

// A live reference: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry();
}

void Camera::SetScreenSize(const glm::ivec2& size) {
    // At least one pixel each way, so Aspect cannot divide by zero: (0, 600) is stored as (1,
    // 600).
    Screen() = glm::max(size, glm::ivec2(1));
}

glm::ivec2 Camera::ScreenSize() {
    return Screen();
}

void Camera::OnEnable() {
    // Dropping an earlier entry first keeps the list free of duplicates; a camera enabled again
    // moves to the end.
    Forget(this);
    Registry().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

glm::vec2 Camera::PixelSize() const {
    if (_target) return {std::max(_target->Width(), 1), std::max(_target->Height(), 1)};
    return glm::vec2(Screen());
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return CameraMath::View(t.Position(), t.Rotation());
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (projection == CameraProjection::Orthographic) {
        return CameraMath::Orthographic(orthographicSize, Aspect(), nearClipPlane, farClipPlane);
    }
    return CameraMath::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

CameraData Camera::ToCameraData() const {
    CameraData data;
    data.view = ViewMatrix();
    data.projection = ProjectionMatrix();
    data.position = GetTransform().Position();
    data.backgroundColor = backgroundColor;
    data.clear = clearMode;
    return data;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return CameraMath::WorldToScreenPoint(world, ViewMatrix(), ProjectionMatrix(), PixelSize());
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return CameraMath::ScreenToWorldPoint(screen, ViewMatrix(), ProjectionMatrix(), PixelSize());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return CameraMath::ScreenPointToRay(screen, ViewMatrix(), ProjectionMatrix(), PixelSize());
}

}  // namespace Engine
