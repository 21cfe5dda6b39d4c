#pragma once
// AdOverlayView: what the player sees of the local publisher kit's adverts: while an
// interstitial or rewarded advert is up, a full-screen panel that takes every touch, with "AD",
// the placement name, the countdown and a close button; while the kit's banner is visible, a
// strip at the banner's edge of the screen.
//
// Contract:
// - Every frame (LateUpdate, after the kit's own update) it copies PublisherKit::Overlay() and
//   the banner's visibility into the widgets; nothing of the advert's state is kept here.
// - The close button is interactable exactly while the kit says the advert is closable; a click
//   calls PublisherKit::CloseAd, which raises the kit's events.
// - Countdown text: an interstitial shows "Close in N" (N the whole seconds left, rounded up)
//   until it may close; a rewarded advert shows "Reward in N" until the reward is earned, then
//   "Reward earned".
// The kit must outlive the view's frames (it is not touched on destruction).

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Scene;
class Text;
}  // namespace Engine

namespace Platform {
class PublisherKit;
}

namespace Zorbit {

class AdOverlayView : public Engine::Component {
public:
    struct Parts {
        Engine::GameObject* panel = nullptr;
        Engine::Text* placement = nullptr;
        Engine::Text* countdown = nullptr;
        Engine::Button* close = nullptr;
        Engine::CanvasGroup* closeGroup = nullptr;  // faded while the button cannot be used
        Engine::RectTransform* banner = nullptr;
    };

    void SetParts(const Parts& parts);
    void SetKit(Platform::PublisherKit* kit) { _kit = kit; }

    // The texts the view shows for a countdown (see above).
    static std::string CountdownText(bool rewarded, float secondsLeft, bool rewardEarned);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Refresh();

    Parts _parts;
    Platform::PublisherKit* _kit = nullptr;
    Engine::UIEvent<>::Token _closeToken = 0;
};

// A root canvas "AdOverlay" above every other canvas, with the view on it, reading `kit`. Its
// clicks come through the scene's event system (the main canvas's); it adds none of its own.
AdOverlayView& BuildAdOverlay(Engine::Scene& scene, Platform::PublisherKit& kit);

}  // namespace Zorbit
