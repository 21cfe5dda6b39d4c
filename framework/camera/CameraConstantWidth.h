#pragma once
// CameraConstantWidth: adapts its camera's view to the screen's aspect ratio, so a layout
// designed for DefaultResolution shows the same width (WidthOrHeight 0) or the same height
// (WidthOrHeight 1) on any screen; values between blend the two.
//
// Contract:
// - Recalculate() runs at Start: it takes the camera's orthographic size and vertical field
//   of view as the design values, derives the design aspect and the horizontal field of
//   view of the design, and then applies UpdateViewSize().
// - UpdateViewSize(): orthographic cameras get lerp(size * designAspect / aspect, size,
//   WidthOrHeight); perspective cameras get lerp(CalcVerticalFov(horizontalFov, aspect),
//   initialFov, WidthOrHeight). On a screen of the design aspect nothing changes.
// - The screen aspect is the camera's own (Camera::Aspect: its target texture, else the
//   screen). The window's size may only be known once the renderer has drawn the first
//   frame, so after Start the view is updated again whenever that aspect changes; the
//   design values taken at Start stay.
// - Without a camera on the same object it does nothing.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace DEZ {

class CameraConstantWidth : public Engine::Component {
public:
    glm::vec2 DefaultResolution{720.0f, 1280.0f};
    float WidthOrHeight = 0.0f;

    void Recalculate();
    void UpdateViewSize();
    // Vertical field of view (degrees) that shows `hFovInDeg` across a screen of
    // `aspectRatio` (width / height).
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    // The design values of the last Recalculate.
    float InitialSize() const { return initialSize; }
    float TargetAspect() const { return targetAspect; }
    float InitialFov() const { return initialFov; }
    float HorizontalFov() const { return horizontalFov; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::Camera* Camera();

    Engine::Camera* componentCamera = nullptr;
    Engine::AliveToken _cameraAlive;
    float initialSize = 0.0f;
    float targetAspect = 0.0f;
    float initialFov = 0.0f;
    float horizontalFov = 120.0f;
    float _appliedAspect = 0.0f;  // the camera aspect UpdateViewSize last used
    bool _calculated = false;
};

}  // namespace DEZ
