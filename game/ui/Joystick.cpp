/*
 * Turns drags on the joystick's area into a direction in _velocity and moves the base and the knob
 * to match. Show and Hide share two fields with the drag handlers: _fade, the one alpha tween kept
 * at a time, and _hiding, which stops a drag from replacing the hide's fade. Steps whose part is
 * not set are skipped.
 */
#include "game/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
constexpr float kFadeDuration = 1.0f;
}

float Joystick::MaxKnobDistance() const {
    if (!_parts.field || !_parts.stick) return 0.0f;
    // Keeps the knob's edge inside the base: widths of 260 and 112 give 74. A knob wider than the
    // base gets 0 and stays centred.
    const float distance = (_parts.field->GetRect().size.x - _parts.stick->GetRect().size.x) * 0.5f;
    return distance > 0.0f ? distance : 0.0f;
}

void Joystick::Show() {
    _hiding = false;
    // A hide's fade left running would deactivate the widget that is being shown.
    UITweens::Kill(_fade);
    if (_parts.group) _parts.group->SetAlpha(0.0f);
    GetGameObject().SetActive(true);
}

void Joystick::Hide() {
    _hiding = true;
    Fade(0.0f);
    // Without a canvas group there is no fade to wait for, so the widget goes away at once.
    if (!_fade) {
        GetGameObject().SetActive(false);
        return;
    }
    _fade->OnComplete([this] { GetGameObject().SetActive(false); });
}

void Joystick::Fade(float alpha) {
    UITweens::Kill(_fade);
    if (_parts.group) _fade = UITweens::FadeGroup(*_parts.group, alpha, kFadeDuration);
}

void Joystick::OnInitializePotentialDrag(Engine::PointerEventData& data) {
    data.useDragThreshold = false;
}

void Joystick::OnBeginDrag(Engine::PointerEventData& data) {
    glm::vec2 local(0.0f);
    const auto& self = *GetGameObject().GetComponent<Engine::RectTransform>();
    if (_parts.field && self.ScreenToLocalPoint(data.position, local)) {
        (void)_parts.field->GetRect();
        _parts.field->GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
    }
    // A finger still on the stick as it hides must not bring it back.
    if (!_hiding) Fade(1.0f);
}

void Joystick::OnDrag(Engine::PointerEventData& data) {
    if (!_parts.field || !_parts.stick) return;
    glm::vec2 local(0.0f);
    if (!_parts.field->ScreenToLocalPoint(data.position, local)) return;
    const float maxDistance = MaxKnobDistance();
    const float length = glm::length(local);
    // Shortens the offset without turning it: with a limit of 74, (148, 0) becomes (74, 0).
    if (length > maxDistance) local = length > 0.0f ? local * (maxDistance / length) : local;
    (void)_parts.stick->GetRect();
    _parts.stick->GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
    // A zero vector cannot be normalised, so the centre is handled apart.
    _velocity.SetValue(glm::length(local) > 0.0f ? glm::normalize(local) : glm::vec2(0.0f));
}

void Joystick::OnEndDrag(Engine::PointerEventData& data) {
    (void)data;
    if (_parts.stick) {
        (void)_parts.stick->GetRect();
        _parts.stick->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    _velocity.SetValue(glm::vec2(0.0f));
    // While hiding, the hide's own fade runs on to the deactivation: a fade started here would
    // replace it and leave an invisible stick on the screen that swallows every later touch.
    if (!_hiding) Fade(0.0f);
}

void Joystick::OnDestroy() {
    // The hide's completion callback captures this and must not run after the component is gone.
    UITweens::Kill(_fade);
}

}  // namespace Zorbit
