#pragma once
// ToggleUI: an on/off switch of the settings panel: a knob sliding over a coloured pill.
//
// Contract:
// - Bind(value, edit): the toggle shows `value` (its current value at once, then every change)
//   and a click asks `edit` for the opposite of the value shown. The bound value is the one
//   source of truth; the toggle keeps no value of its own, so a stored setting bound here and
//   changed elsewhere shows at once. Binding again replaces the earlier binding.
// - The first value places the knob at once at the on or off place and paints the pill; each
//   later one moves the knob there over Duration() and tweens the pill to OnColor / OffColor,
//   both ease in-cubic.
// - Clicks need the ToggleUI's object to hold a raycast target (its pill image).

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class ToggleUI : public Engine::Component, public Engine::IPointerClickHandler {
public:
    struct Parts {
        Engine::RectTransform* pointer = nullptr;
        Engine::Image* pointerBackground = nullptr;
        Engine::RectTransform* onPointerRect = nullptr;
        Engine::RectTransform* offPointerRect = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void SetColors(const glm::vec4& on, const glm::vec4& off);
    void SetDuration(float seconds) { _duration = seconds; }

    void Bind(Engine::Observable<bool> value, std::function<void(bool)> edit);
    bool Value() const { return _value; }

    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void Show(bool on);

    Parts _parts;
    glm::vec4 _onColor{0.3f, 0.8f, 0.45f, 1.0f};
    glm::vec4 _offColor{0.72f, 0.75f, 0.82f, 1.0f};
    float _duration = 0.2f;
    std::function<void(bool)> _edit;
    Engine::SerialDisposable _binding;
    bool _value = false;
    bool _placed = false;
    Engine::TweenPtr _move;
    Engine::TweenPtr _paint;
};

}  // namespace Zorbit
