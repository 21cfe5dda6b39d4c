#pragma once
// ToggleGroup: keeps at most one of its toggles on (see Toggle). With AllowSwitchOff false
// (the default) the group also refuses to let its last toggle that is on be turned off by a
// click or SetIsOn.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // those that are on
    std::vector<Toggle*> Toggles() const;        // members still alive, in joining order

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` turned on: the others turn off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    bool _allowSwitchOff = false;
    std::vector<std::pair<Toggle*, AliveToken>> _members;
};

}  // namespace Engine
