/*
 * Shows a bound bool as a knob position and a pill colour, and turns clicks into edit requests. A
 * click leaves the shown state alone; only a value coming back through the binding reaches Show.
 * The placed flag decides whether Show snaps or animates.
 */
#include "game/ui/ToggleUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void ToggleUI::SetColors(const glm::vec4& on, const glm::vec4& off) {
    _onColor = on;
    _offColor = off;
}

void ToggleUI::Bind(Engine::Observable<bool> value, std::function<void(bool)> edit) {
    _edit = std::move(edit);
    // Cleared before subscribing, because the subscription calls Show at once and that first value
    // must snap, not slide.
    _placed = false;
    _binding.Set(value.Subscribe([this](bool on) { Show(on); }));
}

void ToggleUI::OnPointerClick(Engine::PointerEventData& data) {
    (void)data;
    if (_edit) _edit(!_value);
}

void ToggleUI::Show(bool on) {
    _value = on;
    Engine::RectTransform* place = on ? _parts.onPointerRect : _parts.offPointerRect;
    const glm::vec4 color = on ? _onColor : _offColor;
    // Old tweens are killed first, so a quick second change does not leave two of them pulling the
    // knob or colour to different ends.
    UITweens::Kill(_move);
    UITweens::Kill(_paint);
    if (!_placed) {
        _placed = true;
        if (_parts.pointer && place) {
            _parts.pointer->GetTransform().SetLocalPosition(UITweens::LocalPositionOf(*place));
        }
        if (_parts.pointerBackground) _parts.pointerBackground->SetColor(color);
        // A missing knob or place does not stop the pill from being painted, and the first value
        // still counts as placed.
        return;
    }
    if (_parts.pointer && place) {
        _move = UITweens::LocalMoveTo(_parts.pointer->GetTransform(), *place, _duration)
                    ->SetEase(Engine::Ease::InCubic);
    }
    if (_parts.pointerBackground) {
        _paint = UITweens::ColorTo(*_parts.pointerBackground, color, _duration)
                     ->SetEase(Engine::Ease::InCubic);
    }
}

void ToggleUI::OnDestroy() {
    // The binding goes first, so no late value can start a new tween after the kills.
    _binding.Dispose();
    UITweens::Kill(_move);
    UITweens::Kill(_paint);
}

}  // namespace Zorbit
