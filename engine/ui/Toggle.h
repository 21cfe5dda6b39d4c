#pragma once
// Toggle: an on/off switch flipped by a click while interactable.
//
// Contract:
// - SetIsOn invokes OnValueChanged(isOn) only when the value changes; SetIsOnWithoutNotify
//   never does. The graphic (the checkmark) is enabled exactly while the toggle is on.
// - In a ToggleGroup, turning one on turns the others off (they notify too); turning the last
//   one off is refused unless the group allows switching off.
// - Graphic and group are held by alive token; a destroyed one is simply forgotten.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const;
    // Joins `group` (nullptr leaves); a toggle that is on turns the group's others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Graphic* _graphic = nullptr;
    AliveToken _graphicToken;
    ToggleGroup* _group = nullptr;
    AliveToken _groupToken;
    UIEvent<bool> _onValueChanged;
};

}  // namespace Engine
