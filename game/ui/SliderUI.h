#pragma once
// SliderUI: a 0..1 volume slider of the settings panel: a knob on a track.
//
// Contract:
// - Bind(value, edit): the slider shows `value` (at once, then every change) and a press or a
//   drag asks `edit` for the value under the pointer. Binding again replaces the earlier one.
// - The pointer's value: its position in the track's local space, x mapped linearly from the
//   track's left edge (0) to its right edge (1), clamped; a press left of the track gives 0 and
//   right of it 1. Drags start on the first move.
// - Shown value v: the knob (a child of the track) sits at local x = lerp(left + half the knob
//   width, right - half the knob width, v); its y stays and its z is 0.
// - Presses need a raycast target on the SliderUI's object or below it (the track image).

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class SliderUI : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IDragHandler {
public:
    struct Parts {
        Engine::RectTransform* activeArea = nullptr;
        Engine::RectTransform* pointer = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void Bind(Engine::Observable<float> value, std::function<void(float)> edit);
    float Value() const { return _value; }
    // The value for a screen point, by the rule above (0 without a track).
    float FactorAt(glm::vec2 screenPoint) const;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;

protected:
    void OnDestroy() override { _binding.Dispose(); }

private:
    void Edit(glm::vec2 screenPoint);
    void Show(float value);

    Parts _parts;
    std::function<void(float)> _edit;
    Engine::SerialDisposable _binding;
    float _value = 0.0f;
};

}  // namespace Zorbit
