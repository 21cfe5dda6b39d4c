#pragma once
// Joystick: the fight's on-screen stick. The player drags anywhere on the joystick's area; the
// base appears where the drag begins and the knob follows the finger within the base.
//
// Contract:
// - Velocity() is a direction only: of length 1 while the knob is off the base's centre, zero
//   otherwise (initially, after an end-drag, and when the finger is exactly on the centre), so a
//   short drag already gives full speed.
// - Begin drag: the base moves to the pointer position (in the joystick's local space) and the
//   alpha fades to 1 over 1 s. Drag: the knob goes to the pointer position in the base's local
//   space, clamped to (base width - knob width) / 2 from the centre, and Velocity becomes the
//   knob's local position normalised. End drag: the knob returns to the centre, Velocity becomes
//   zero and the alpha fades to 0 over 1 s. Drags start on the first move.
// - Show(): activates the widget with alpha 0 (it becomes visible when a drag begins). Hide():
//   fades the alpha to 0 over 1 s, then deactivates the widget. A new fade replaces a running one,
//   except that a drag beginning or ending while the widget hides leaves the hide's fade running,
//   so the widget always goes away.
// - Drags need a raycast target on the joystick's object (its transparent area image).

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Zorbit {

class Joystick : public Engine::Component,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    struct Parts {
        Engine::RectTransform* field = nullptr;
        Engine::RectTransform* stick = nullptr;
        Engine::CanvasGroup* group = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }

    void Show();
    void Hide();
    Engine::ReactiveProperty<glm::vec2>& Velocity() { return _velocity; }
    const Engine::ReactiveProperty<glm::vec2>& Velocity() const { return _velocity; }
    // How far the knob may leave the base's centre, in the base's local units.
    float MaxKnobDistance() const;

    void OnInitializePotentialDrag(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void Fade(float alpha);

    Parts _parts;
    Engine::ReactiveProperty<glm::vec2> _velocity{glm::vec2(0.0f)};
    Engine::TweenPtr _fade;
    bool _hiding = false;  // from Hide until the next Show
};

}  // namespace Zorbit
