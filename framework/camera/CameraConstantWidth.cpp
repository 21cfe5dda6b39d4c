/*
 * Fits a camera's orthographic size or field of view to the current aspect, computing from stored
 * design values rather than the current view, so repeated updates do not compound. Recalculate
 * stores the values and applies them; LateUpdate applies them again when the aspect differs from
 * the last one used.
 */
#include "framework/camera/CameraConstantWidth.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace DEZ {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

Engine::Camera* CameraConstantWidth::Camera() {
    // The token is tested before the raw pointer is used, since a destroyed camera leaves the
    // pointer dangling. While no camera is found, each call searches again.
    if (!_cameraAlive.IsAlive()) {
        componentCamera = GetGameObject().GetComponent<Engine::Camera>();
        _cameraAlive = componentCamera ? componentCamera->GetAliveToken() : Engine::AliveToken();
    }
    return _cameraAlive.IsAlive() ? componentCamera : nullptr;
}

void CameraConstantWidth::Start() {
    Recalculate();
}

void CameraConstantWidth::LateUpdate() {
    Engine::Camera* camera = Camera();
    // Before a successful Recalculate the design size is 0, so updating then would collapse the
    // view.
    if (_calculated && camera && camera->Aspect() != _appliedAspect) UpdateViewSize();
}

// Takes the camera's current view as the design, so it must run while the camera still holds its
// authored values.
void CameraConstantWidth::Recalculate() {
    Engine::Camera* camera = Camera();
    if (!camera) return;
    initialSize = camera->orthographicSize;
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    initialFov = camera->fieldOfView;
    // Half-angle tangents scale with the aspect, angles do not: 60 degrees vertical at 720/1280
    // gives about 36 degrees horizontal.
    horizontalFov =
        2.0f * std::atan(std::tan(initialFov * kDegToRad / 2.0f) * targetAspect) * kRadToDeg;
    _calculated = true;
    UpdateViewSize();
}

void CameraConstantWidth::UpdateViewSize() {
    Engine::Camera* camera = Camera();
    if (!camera) return;
    const float aspect = camera->Aspect();
    _appliedAspect = aspect;
    if (camera->projection == Engine::CameraProjection::Orthographic) {
        // Visible width is proportional to size times aspect: size 5 designed for 0.5625 becomes
        // 6.25 on a 0.45 screen.
        const float constantWidthSize = initialSize * (targetAspect / aspect);
        camera->orthographicSize =
            Engine::Mathf::Lerp(constantWidthSize, initialSize, WidthOrHeight);
    } else {
        const float constantWidthFov = CalcVerticalFov(horizontalFov, aspect);
        camera->fieldOfView = Engine::Mathf::Lerp(constantWidthFov, initialFov, WidthOrHeight);
    }
}

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    const float hFovInRads = hFovInDeg * kDegToRad;
    const float vFovInRads = 2.0f * std::atan(std::tan(hFovInRads / 2.0f) / aspectRatio);
    return vFovInRads * kRadToDeg;
}

}  // namespace DEZ
