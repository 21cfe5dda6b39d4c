#pragma once
// CloseShopTabUI: the tab that leaves the shop; OnClick emits once per click of its button.

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Button;
}

namespace Zorbit {

class CloseShopTabUI : public Engine::Component {
public:
    void SetButton(Engine::Button* button);
    Engine::Observable<Engine::Unit> OnClick() const { return _clicked.AsObservable(); }

private:
    Engine::Button* _button = nullptr;
    Engine::Subject<Engine::Unit> _clicked;
    Engine::UIEvent<>::Token _clickToken = 0;
};

}  // namespace Zorbit
