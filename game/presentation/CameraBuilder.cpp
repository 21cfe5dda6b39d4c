/*
 * Builds the camera rig in one pass and hands back its MainCamera. The camera and the sun are
 * children of the rig, so moving or turning the rig carries both, while ambient light and fog go
 * into RenderSettings through static calls rather than onto an object. Order matters at the end:
 * the light has to exist before MainCamera is added to the rig.
 */
#include "game/presentation/CameraBuilder.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/camera/CameraService.h"
#include "game/presentation/MainCamera.h"

namespace Zorbit {

namespace {
constexpr float kFieldOfView = 60.0f;  // vertical, at the design aspect
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 260.0f;
// Fog begins well past the runner and the heads ahead of him and swallows the track's far end.
constexpr float kFogStart = 45.0f;
// Fog is complete at 150, well inside the far clip plane at 260, so geometry has already faded out
// before it can be cut off. Keep this value below kFarClip, or the track's end will visibly pop
// in.
constexpr float kFogEnd = 150.0f;
const glm::vec3 kAmbient{0.56f, 0.6f, 0.7f};
const glm::vec4 kSunColor{1.0f, 0.96f, 0.9f, 1.0f};
}  // namespace

MainCamera& BuildMainCamera(Engine::Scene& scene) {
    Engine::GameObject& rig = scene.CreateGameObject("Main Camera Rig");

    Engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera", &rig.GetTransform());
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.projection = Engine::CameraProjection::Perspective;
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = kNearClip;
    camera.farClipPlane = kFarClip;
    camera.clearMode = Engine::ClearMode::SkyGradient;
    auto& constantWidth = cameraObject.AddComponent<DEZ::CameraConstantWidth>();
    constantWidth.DefaultResolution = {720.0f, 1280.0f};
    // At the design aspect 720 / 1280 = 0.5625, the vertical 60 degrees give about 36 degrees
    // across (2 * atan(tan 30 * 0.5625)); that horizontal extent is what stays fixed on other
    // screens.
    constantWidth.WidthOrHeight = 0.0f;

    Engine::GameObject& lightObject =
        scene.CreateGameObject("Directional Light", &rig.GetTransform());
    auto& light = lightObject.AddComponent<Engine::Light>();
    light.color = kSunColor;
    light.intensity = 1.0f;

    Engine::RenderSettings::SetAmbientLight(kAmbient);
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogStartDistance(kFogStart);
    Engine::RenderSettings::SetFogEndDistance(kFogEnd);
    Engine::RenderSettings::SetFogColor(std::nullopt);

    rig.AddComponent<DEZ::CameraService>();
    // Last, so its Awake finds the light to give it the default rotation.
    return rig.AddComponent<MainCamera>();
}

}  // namespace Zorbit
