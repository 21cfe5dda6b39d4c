#pragma once
// MainCanvasBuilder: builds the main canvas, the screen widgets' tree, in code (the role a scene
// file plays for it), laid out for a portrait phone at the 720 x 1280 reference and fitted to the
// screen's width.
//
// Contract of BuildMainCanvas(scene):
// - A new root object "MainCanvas" carries the Engine::Canvas, the MainCanvas holder with every
//   field set, and the Engine::EventSystem (MainCanvasEventSystem finds it; give it the game's
//   InputSystem, which the builder does not know).
// - Under everything, the full-screen HeadBannerLayer on which head banners are drawn.
// - HUD, inside the "SafeArea" object (DEZ::SafeAreaUI: fitted to the host's safe area one frame
//   after start, with its top and bottom bars over the unsafe strips): money label top right,
//   level label top centre, settings button top left, shop button on the left side, upgrade
//   menu (two cards) at the bottom, above the banner advert's strip. The settings and shop buttons
//   wait at their off-screen places, non-interactable, for the main menu to show them.
// - Hidden at start: the result, settings, shop and rate-us screens, the tutorial, the joystick
//   and the upgrade menu; the dims behind the settings and rate-us panels are transparent. The
//   praise text is active and invisible.
// - The root is left active. The widgets subscribe to nothing until the composition root injects
//   the tree (their Construct), which must happen before the first frame.

namespace Engine {
class EventSystem;
class Scene;
}  // namespace Engine

namespace Zorbit {

class MainCanvas;

MainCanvas& BuildMainCanvas(Engine::Scene& scene);
Engine::EventSystem& MainCanvasEventSystem(MainCanvas& canvas);

}  // namespace Zorbit
