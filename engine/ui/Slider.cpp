/*
 * Keeps a constrained value and mirrors it into the anchors of the fill and handle. Pointer input
 * is converted to a fraction of the track, then to a value, and ends in the same Set that code
 * callers use. Set constrains, stores, redraws and then notifies, and stops early if nothing
 * changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // Pulls the value into the new range and may notify.
    Set(_value, true);
    // Set returns early when the value still fits, yet its fraction may have moved: 5 goes from
    // 0.5 in 0..10 to 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range reports 0, which avoids dividing by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    Set(_min + (_max - _min) * std::clamp(normalized, 0.0f, 1.0f), true);
}

RectTransform* Slider::FillRect() const {
    // The token guards the raw pointer, so a destroyed rect reads as null.
    return _fillToken ? _fill : nullptr;
}

void Slider::SetFillRect(RectTransform* rect) {
    _fill = rect;
    _fillToken = rect ? rect->GetAliveToken() : AliveToken{};
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const {
    return _handleToken ? _handle : nullptr;
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handle = rect;
    _handleToken = rect ? rect->GetAliveToken() : AliveToken{};
    UpdateVisuals();
}

float Slider::Constrain(float value) const {
    float v = std::clamp(value, _min, _max);
    if (!_wholeNumbers) return v;
    const float lo = std::ceil(_min);
    const float hi = std::floor(_max);
    // Clamps after rounding because rounding can leave the range: in 0.5..2.5, 2.5 rounds to 3 and
    // comes back to 2. A range such as 0.2..0.8 holds no whole number and keeps the fraction.
    return lo <= hi ? std::clamp(std::round(v), lo, hi) : v;  // no whole number in range
}

void Slider::Set(float value, bool notify) {
    const float v = Constrain(value);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    // Comes last so that listeners see the new value and visuals. A listener setting the same
    // value again stops at the equality test.
    if (notify) _onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(_direction);
    const bool reversed = Reversed(_direction);
    const float n = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        glm::vec2 lo = fill->AnchorMin();
        glm::vec2 hi = fill->AnchorMax();
        // Only the slider's axis is changed; the other keeps its anchors. At 0.3 a reversed fill
        // spans 0.7 to 1, and the handle sits at 0.7.
        lo[axis] = reversed ? 1.0f - n : 0.0f;
        hi[axis] = reversed ? 1.0f : n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = HandleRect()) {
        glm::vec2 lo = handle->AnchorMin();
        glm::vec2 hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

RectTransform& Slider::Track() const {
    if (RectTransform* handle = HandleRect()) {
        if (RectTransform* parent = handle->ParentRect()) return *parent;
    }
    if (RectTransform* fill = FillRect()) {
        if (RectTransform* parent = fill->ParentRect()) return *parent;
    }
    if (auto* own = GetGameObject().GetComponent<RectTransform>()) return *own;
    // Adds a RectTransform when there is none, so the returned reference is valid even on a bare
    // object.
    return GetGameObject().AddComponent<RectTransform>();
}

void Slider::UpdateFromPointer(glm::vec2 screenPoint) {
    RectTransform& track = Track();
    glm::vec2 local;
    if (!track.ScreenToLocalPoint(screenPoint, local)) return;
    const Rect rect = track.GetRect();
    const int axis = AxisOf(_direction);
    if (rect.size[axis] <= 0.0f) return;
    // The rect's origin is its pivot, so its lower edge is subtracted first. On a track 200 wide
    // with a centered pivot, local x 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float n = std::clamp((local[axis] - rect.position[axis]) / rect.size[axis], 0.0f, 1.0f);
    if (Reversed(_direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call records the press and updates the look even if the value may not change.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data.position);
}

}  // namespace Engine
