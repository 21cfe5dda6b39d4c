/*
 * Derives a visual state from the interactable flag, the canvas groups and two pointer flags, then
 * shows it as a tint or a scale. Pointer events and LateUpdate go through a refresh that acts only
 * when the state differs from the one last applied. Changes to the transition, colors or target
 * apply directly, since the look must change even if the state does not.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    RefreshTransition();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Resolve(GetGameObject()).interactable;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Both flags are needed: dragging off a held widget shows Normal, and coming back shows
    // Pressed again.
    if (_pointerDown && _pointerInside) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::SetTransition(Transition transition) {
    if (transition == _transition) return;
    // Must run while the old transition is still set, or a pressed scale would not be undone by
    // its own rules.
    Apply(State::Normal);  // undo what the old transition did
    _transition = transition;
    Apply(CurrentState());
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    Apply(CurrentState());
}

Graphic* Selectable::TargetGraphic() const {
    // An explicit target that has died yields null; it does not fall back to the object's own
    // graphic.
    if (_hasTarget) return _targetToken ? _target : nullptr;
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Clears the tint from the outgoing graphic, which later state changes no longer reach.
    // Passing null returns to the default target.
    if (Graphic* old = TargetGraphic()) old->SetTransitionTint(glm::vec4(1.0f));
    _target = graphic;
    _targetToken = graphic ? graphic->GetAliveToken() : AliveToken{};
    _hasTarget = graphic != nullptr;
    Apply(CurrentState());
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pointerDown = true;
    RefreshTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    RefreshTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshTransition();
}

void Selectable::OnEnable() {
    Apply(CurrentState());
}

void Selectable::OnDisable() {
    // Forgets the pointer so that enabling again does not start out pressed or highlighted.
    _pointerDown = _pointerInside = false;
    Apply(State::Normal);
}

void Selectable::LateUpdate() {
    RefreshTransition();
}

void Selectable::RefreshTransition() {
    const State state = CurrentState();
    if (state != _applied) Apply(state);
}

void Selectable::Apply(State state) {
    _applied = state;
    if (_transition == Transition::ColorTint) {
        if (Graphic* g = TargetGraphic()) {
            switch (state) {
                case State::Normal: g->SetTransitionTint(_colors.normal); break;
                case State::Highlighted: g->SetTransitionTint(_colors.highlighted); break;
                case State::Pressed: g->SetTransitionTint(_colors.pressed); break;
                case State::Disabled: g->SetTransitionTint(_colors.disabled); break;
            }
        }
    }
    Transform& t = GetTransform();
    const bool wantScaled = _transition == Transition::Scale && state == State::Pressed;
    // The guard saves the rest scale once per press. A rest scale of 2 with a factor of 0.95
    // becomes 1.9; without the guard, a repeated Apply would save 1.9 as the rest scale and shrink
    // it again.
    if (wantScaled && !_scaled) {
        _restScale = t.LocalScale();
        t.SetLocalScale(_restScale * _pressedScale);
        _scaled = true;
    } else if (!wantScaled && _scaled) {
        t.SetLocalScale(_restScale);
        _scaled = false;
    }
}

}  // namespace Engine
