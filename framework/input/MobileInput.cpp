/*
 * Copies the engine's pointer state on frames that have a touch and answers queries from that
 * copy, converting phase and coordinates when they are read.
 */
#include "framework/input/MobileInput.h"

#include "engine/input/InputSystem.h"

namespace DEZ {

MobileInput::MobileInput(const Engine::InputSystem& input, Engine::EventSystem* events)
    : _input(input), _ui(events) {
    // Phase() throws for PointerPhase::None, so starting at Began lets it be called before the
    // first touch.
    _touch.phase = Engine::PointerPhase::Began;  // what a touch record holds before any touch
}

bool MobileInput::ProcessTouch() {
    const Engine::PointerState& pointer = _input.Pointer();
    // Returning before the copy keeps None out of `_touch`.
    if (pointer.phase == Engine::PointerPhase::None) return false;
    _touch = pointer;
    return true;
}

bool MobileInput::PointerOverUI() const {
    return _ui.IsPointerOverUI(_touch.fingerId);
}

TouchPhase MobileInput::Phase() const {
    return ToTouchPhase(_touch.phase);
}

glm::vec3 MobileInput::Position() const {
    return {_touch.position, 0.0f};
}

glm::vec3 MobileInput::Delta() const {
    return {_touch.delta, 0.0f};
}

}  // namespace DEZ
