#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"

namespace Engine {

InputSystem::InputSystem() {
    _inputHandle = FrameEvents::Subscribe(FramePhase::Input, [this] { TakeFrame(); });
}

InputSystem::~InputSystem() {
    FrameEvents::Unsubscribe(_inputHandle);
}

void InputSystem::SetSource(IPointerSource* source) {
    if (source == _source) return;
    if (_cancelOwed && source == _cancelledSource) {
        // Back to the source holding the press before any frame saw the switch: its stream
        // goes on as if nothing happened (a cancel now would be followed by Moved or Ended
        // without a Began).
        _cancelOwed = false;
    } else if (_frame.pointer.IsPressed() && !_cancelOwed) {
        _cancelOwed = true;
        _cancelledSource = _source;
    }
    _source = source;
}

void InputSystem::TakeFrame() {
    if (_cancelOwed) {
        _cancelOwed = false;
        _frame.pointer.phase = PointerPhase::Canceled;
        _frame.pointer.delta = glm::vec2(0.0f);
        _frame.touchCount = _frame.peakTouchCount = 0;
        return;
    }
    if (!_source) {
        _frame.pointer.phase = PointerPhase::None;
        _frame.pointer.delta = glm::vec2(0.0f);
        _frame.touchCount = _frame.peakTouchCount = 0;
        return;
    }
    _frame = _source->TakeFrame(glm::vec2(_screenSize), Time::UnscaledTime());
}

}  // namespace Engine
