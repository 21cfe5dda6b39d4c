/*
 * Turns presses and drags on a track into edit requests, and places the knob from the bound value.
 * Input ends at the edit callback and does not move the knob itself; the knob follows when the
 * bound value notifies Show. Set the parts before Bind, or the first value is stored without
 * placing the knob.
 */
#include "game/ui/SliderUI.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Zorbit {

void SliderUI::Bind(Engine::Observable<float> value, std::function<void(float)> edit) {
    _edit = std::move(edit);
    _binding.Set(value.Subscribe([this](float v) { Show(v); }));
}

float SliderUI::FactorAt(glm::vec2 screenPoint) const {
    if (!_parts.activeArea) return 0.0f;
    glm::vec2 local(0.0f);
    if (!_parts.activeArea->ScreenToLocalPoint(screenPoint, local)) return 0.0f;
    const Engine::Rect track = _parts.activeArea->GetRect();
    // A track without width would divide by zero below.
    if (track.size.x <= 0.0f) return 0.0f;
    return glm::clamp((local.x - track.XMin()) / track.size.x, 0.0f, 1.0f);
}

void SliderUI::OnPointerDown(Engine::PointerEventData& data) {
    Edit(data.position);
}

void SliderUI::OnInitializePotentialDrag(Engine::PointerEventData& data) {
    data.useDragThreshold = false;
}

void SliderUI::OnDrag(Engine::PointerEventData& data) {
    Edit(data.position);
}

void SliderUI::Edit(glm::vec2 screenPoint) {
    if (_edit) _edit(FactorAt(screenPoint));
}

void SliderUI::Show(float value) {
    _value = value;
    if (!_parts.activeArea || !_parts.pointer) return;
    const Engine::Rect track = _parts.activeArea->GetRect();
    const float half = _parts.pointer->GetRect().size.x * 0.5f;
    // Half a knob stays free at each end: a track from -100 to 100 and a knob 40 wide give x from
    // -80 to 80, so 0.25 lands at -40.
    const float x = glm::mix(track.XMin() + half, track.XMax() - half, value);
    Engine::Transform& knob = _parts.pointer->GetTransform();
    (void)_parts.pointer->GetRect();
    knob.SetLocalPosition({x, knob.LocalPosition().y, 0.0f});
}

}  // namespace Zorbit
