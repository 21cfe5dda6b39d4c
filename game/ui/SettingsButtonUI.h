#pragma once
// SettingsButtonUI: the gear button of the main menu, which opens the settings panel.
//
// Contract:
// - Show() makes the button interactable and slides it to the enable place over Duration()
//   (the tween engine's default ease);
//   Hide() makes it non-interactable at once and slides it to the disable place. A new slide
//   replaces a running one.
// - Clicked() emits once per click of the button while it is interactable.

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class SettingsButtonUI : public Engine::Component {
public:
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::RectTransform* enableRect = nullptr;
        Engine::RectTransform* disableRect = nullptr;
    };

    void SetParts(const Parts& parts);
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    void Show();
    void Hide();
    Engine::Observable<Engine::Unit> Clicked() const { return _clicked.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    void SlideTo(Engine::RectTransform* place);

    Parts _parts;
    float _duration = 0.35f;
    Engine::Subject<Engine::Unit> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
    Engine::TweenPtr _slide;
};

}  // namespace Zorbit
