#pragma once
// CameraBuilder: the scene's camera rig as the renderer expects it.
//
// BuildMainCamera creates, active:
// - the rig (a root object) carrying MainCamera and DEZ::CameraService;
// - its child, the main Engine::Camera (perspective, sky-gradient background) with a
//   DEZ::CameraConstantWidth that keeps the design width of 720 x 1280 on any screen;
// - the scene's directional Engine::Light, also under the rig, so the lighting turns with the
//   view along the track;
// - the render settings: ambient light and distance fog whose colour follows the sky's horizon
//   (RenderSettings keeps no fog colour of its own), so the far track melts into the sky of
//   whatever background the level sets.
// The returned MainCamera follows nothing until the flow gives it a target.

namespace Engine {
class Scene;
}

namespace Zorbit {

class MainCamera;

MainCamera& BuildMainCamera(Engine::Scene& scene);

}  // namespace Zorbit
