/*
 * Turns the engine's pointer into touch data, working out movement from the position it stored
 * last instead of reading a delta from the pointer.
 */
#include "framework/input/DescktopInput.h"

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"

namespace DEZ {

DescktopInput::DescktopInput(const Engine::InputSystem& input, Engine::EventSystem* events)
    : _input(input), _ui(events) {}

bool DescktopInput::ProcessTouch() {
    const Engine::PointerState& pointer = _input.Pointer();
    const glm::vec3 mouse(pointer.position, 0.0f);
    switch (pointer.phase) {
        case Engine::PointerPhase::Began:
        case Engine::PointerPhase::Ended:
        case Engine::PointerPhase::Canceled:
            // Canceled is folded into Ended, so the InputService reports it on TouchEnded and this
            // adapter never yields TouchPhase::Canceled.
            _phase = pointer.phase == Engine::PointerPhase::Began ? TouchPhase::Began
                                                                  : TouchPhase::Ended;
            _position = mouse;
            _delta = glm::vec3(0.0f);
            _fingerId = pointer.fingerId;
            return true;
        case Engine::PointerPhase::Moved:
        case Engine::PointerPhase::Stationary:
            // Must be computed before the stored position is overwritten: x going from 100 to 130
            // gives a delta of 30.
            _delta = mouse - _position;
            _position = mouse;
            // Decided by the delta alone, so a pointer reported as Moved without a change of
            // position becomes Stationary.
            _phase = glm::length(_delta) > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
            _fingerId = pointer.fingerId;
            return true;
        case Engine::PointerPhase::None: break;
    }
    return false;
}

bool DescktopInput::PointerOverUI() const {
    return _ui.IsPointerOverUI(_fingerId);
}

}  // namespace DEZ
