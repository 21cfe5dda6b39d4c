#pragma once
// DescktopInput: the mouse adapter of desktop runs, reading the left button as the finger.
//
// - ProcessTouch: the button went down this frame: Began; it went up (or the system took the
//   press away, which a mouse knows no other way to say): Ended. In both cases Position is the
//   mouse position and Delta zero. While the button is held: Delta is the mouse position minus
//   the previous Position, Position the mouse position, and the phase Moved when the delta is
//   not zero, else Stationary. Each of these returns true; with the button up it returns false
//   and keeps its fields.
// - PointerOverUI asks the event system about the pointer's finger id (0 for the mouse).
// The engine's pointer is what it reads, so a touch screen on a desktop machine steers too.
// It reads the input system and event system the InputService was given, on the same terms.

#include <cstdint>

#include "framework/input/IDeviceInput.h"
#include "framework/input/UiPointerQuery.h"

namespace Engine {
class EventSystem;
class InputSystem;
}  // namespace Engine

namespace DEZ {

class DescktopInput final : public IDeviceInput {
public:
    DescktopInput(const Engine::InputSystem& input, Engine::EventSystem* events);

    bool ProcessTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override { return _phase; }
    glm::vec3 Position() const override { return _position; }
    glm::vec3 Delta() const override { return _delta; }

private:
    const Engine::InputSystem& _input;
    UiPointerQuery _ui;
    TouchPhase _phase = TouchPhase::Began;
    glm::vec3 _position{0.0f};
    glm::vec3 _delta{0.0f};
    std::int64_t _fingerId = 0;
};

}  // namespace DEZ
