#pragma once
// Slider: a value between min and max, set by pressing or dragging anywhere on it.
//
// Contract:
// - The value is always clamped to [min, max] (min > max is taken as max = min) and, with
//   wholeNumbers, rounded to the nearest whole number. SetValue invokes OnValueChanged(value)
//   only when the stored value changes; SetValueWithoutNotify never does.
// - The track is the rect the value range spans: the handle's parent rect, else the fill's
//   parent rect, else the slider's own rect. The pointer's position along the track's axis
//   (after its rotation and scale) gives the value; outside the track it clamps.
// - Press and drag set the value while interactable; the drag starts with the first move
//   (no threshold).
// - Visuals follow the value: the fill rect's anchors span the filled part along the axis; the
//   handle's anchors sit at the value. Fill and handle are held by alive token.

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(glm::vec2 screenPoint);
    RectTransform& Track() const;

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    RectTransform* _fill = nullptr;
    AliveToken _fillToken;
    RectTransform* _handle = nullptr;
    AliveToken _handleToken;
    UIEvent<float> _onValueChanged;
};

}  // namespace Engine
