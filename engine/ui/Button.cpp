/*
 * Passes a pointer click on to the listeners while interaction is allowed.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace Engine
