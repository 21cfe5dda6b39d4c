#pragma once
// ShopUI: the head shop's screen. This first version is a full-screen panel with the "SHOP"
// title, a note that the collection opens as levels are passed, and a close button; the category
// tabs, the head cells, the evolution stars and button and the turntable area arrive with the
// shop itself.
//
// Contract:
// - Show(onClose): activates the screen, puts the table panel at its start place and slides it
//   to its resting local position (0, 0, 0) over 1 s with ease out-back, and remembers onClose.
// - A click of the close button emits CloseClicked(), hides the screen and runs the remembered
//   callback, exactly once per Show (a second click before the next Show does nothing more).
// - Hide(): deactivates the screen; the remembered callback is dropped without running.

#include <functional>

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

class ShopUI : public Engine::Component {
public:
    struct Parts {
        Engine::Button* closeButton = nullptr;
        Engine::RectTransform* shopTable = nullptr;
        Engine::RectTransform* shopTableStart = nullptr;
    };

    void SetParts(const Parts& parts);
    void Show(std::function<void()> onClose);
    void Hide();
    Engine::Observable<Engine::Unit> CloseClicked() const { return _closeClicked.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    void OnClose();

    Parts _parts;
    std::function<void()> _onClose;
    Engine::Subject<Engine::Unit> _closeClicked;
    Engine::UIEvent<>::Token _closeToken = 0;
    Engine::TweenPtr _slide;
};

}  // namespace Zorbit
