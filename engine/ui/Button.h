#pragma once
// Button: a Selectable that invokes OnClick when clicked while interactable (a press and a
// release over it; see EventHandlers.h).

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<> _onClick;
};

}  // namespace Engine
