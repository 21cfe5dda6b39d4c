#pragma once
// Selectable: the base of widgets the player presses (Button, Slider, Toggle).
//
// Contract:
// - IsInteractable() is the own flag and every CanvasGroup above allowing interaction. A
//   non-interactable selectable still takes rays (its graphics stay targets) but reacts to
//   nothing and shows Disabled.
// - State: Disabled when not interactable, Pressed while a press that began on it is down and
//   the pointer is over it, Highlighted while the pointer is over it otherwise, else Normal.
//   On a touch screen the pointer is only "over" while touching.
// - Transition shows the state: ColorTint sets the target graphic's transition tint (the
//   drawer multiplies it into FinalColor); Scale multiplies the object's local scale by
//   PressedScale while Pressed and restores the scale it had before. The state is re-checked
//   on every pointer event and in LateUpdate (CanvasGroup changes), so it is at most a frame
//   late. Note that a scaled-down button is hit by its scaled rect.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint, Scale };

    struct ColorBlock {
        glm::vec4 normal{1.0f};
        glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    State CurrentState() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }
    // The graphic the tint goes to; by default the first Graphic on this object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the transition for the current state if it changed.
    void RefreshTransition();

private:
    void Apply(State state);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    float _pressedScale = 0.95f;
    Graphic* _target = nullptr;
    AliveToken _targetToken;
    bool _hasTarget = false;
    bool _pointerDown = false;
    bool _pointerInside = false;
    State _applied = State::Normal;
    bool _scaled = false;
    glm::vec3 _restScale{1.0f};
};

}  // namespace Engine
