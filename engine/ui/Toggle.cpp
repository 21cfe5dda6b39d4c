/*
 * Flips an on/off state and keeps the graphic and the group in step with it. Clicks and both
 * setters go through Set, which may refuse the change, then updates the graphic, the group and
 * finally the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

Graphic* Toggle::GetGraphic() const {
    return _graphicToken ? _graphic : nullptr;
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    _graphicToken = graphic ? graphic->GetAliveToken() : AliveToken{};
    UpdateGraphic();
}

ToggleGroup* Toggle::Group() const {
    return _groupToken ? _group : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group()) old->Unregister(*this);
    _group = group;
    _groupToken = group ? group->GetAliveToken() : AliveToken{};
    if (group) {
        // Registering comes first: the group must count this toggle as on, or the one it replaces
        // would refuse to turn off as the last.
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Set(!_isOn, true);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = Group()) group->Unregister(*this);
    _group = nullptr;
    _groupToken = {};
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    ToggleGroup* group = Group();
    // _isOn is still true here, so a count of 1 means this toggle is the last one on. When a group
    // switches A off in favour of B, B is already on, the count is 2 and A may go.
    if (!on && group && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) {
        return;  // the group keeps one on
    }
    _isOn = on;
    UpdateGraphic();
    // Others turn off first, so listeners of this toggle see the group settled.
    if (on && group) group->NotifyToggleOn(*this, notify);
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = GetGraphic()) g->SetEnabled(_isOn);
}

}  // namespace Engine
