#pragma once
// Camera: the component a scene is seen through. It looks along its transform's forward
// (+z); its transform's scale is ignored.
//
// Contract:
// - The screen size is process-wide and set from the outside (SetScreenSize; the
//   SceneRenderer sets it from the renderer's viewport before each screen frame). A
//   camera with a target texture uses the target's size instead, so its Aspect() and
//   screen conversions are in target pixels.
// - Screen points are pixels from the bottom-left, y up (as the pointer); z is the view
//   depth (distance along the forward axis).
// - Main() is the first enabled camera marked main (SetMain), else the first enabled
//   camera, both in the order they became enabled; null when none is. Cameras count
//   only while active-and-enabled.
// - Depth() orders several cameras: lower depths draw first.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraData.h"
#include "engine/render/Ray.h"

namespace Engine {

class RenderTarget;

enum class CameraProjection { Perspective, Orthographic };

class Camera : public Component {
public:
    ~Camera() override;

    static Camera* Main();
    // Enabled cameras in the order they became enabled.
    static const std::vector<Camera*>& AllCameras();
    static void SetScreenSize(const glm::ivec2& size);
    static glm::ivec2 ScreenSize();

    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60.0f;      // full vertical angle, degrees
    float orthographicSize = 5.0f;  // half the vertical extent, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.45f, 0.72f, 0.95f, 1.0f};
    ClearMode clearMode = ClearMode::SkyGradient;
    float depth = 0.0f;

    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }
    // Non-owning; the target must outlive the camera or be reset to null first.
    RenderTarget* TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTarget* target) { _target = target; }

    // Pixels this camera renders: the target's size, or the screen size.
    glm::vec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    CameraData ToCameraData() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _main = false;
    RenderTarget* _target = nullptr;
};

}  // namespace Engine
