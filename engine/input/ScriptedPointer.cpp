/*
 * Plays a queue of actions, feeding the tracker at most one action's events per frame and then
 * taking the frame from it. The builder calls only append, and return the script so that calls can
 * be chained. The position and pressed flag here describe what has been fed, which can run ahead
 * of the phase the tracker has reported.
 */
#include "engine/input/ScriptedPointer.h"

#include <algorithm>

namespace Engine {

ScriptedPointer& ScriptedPointer::Press(glm::vec2 position) {
    _actions.push_back({Kind::Press, position});
    return *this;
}

ScriptedPointer& ScriptedPointer::Release() {
    _actions.push_back({Kind::Release});
    return *this;
}

ScriptedPointer& ScriptedPointer::Tap(glm::vec2 position) {
    _actions.push_back({Kind::Tap, position});
    return *this;
}

// Hold(p, 3) fills five frames: Began, three Stationary, Ended.
ScriptedPointer& ScriptedPointer::Hold(glm::vec2 position, int frames) {
    return Press(position).Wait(frames).Release();
}

ScriptedPointer& ScriptedPointer::DragTo(glm::vec2 position, int frames) {
    // At least one frame, since the count is a divisor when the drag runs.
    _actions.push_back({Kind::DragTo, position, std::max(frames, 1)});
    return *this;
}

ScriptedPointer& ScriptedPointer::Wait(int frames) {
    if (frames > 0) _actions.push_back({Kind::Wait, {}, frames});
    return *this;
}

void ScriptedPointer::Clear() {
    _actions.clear();
}

bool ScriptedPointer::IsIdle() const {
    // After a Tap the action queue may be empty while its Up still waits in the tracker, so both
    // are checked.
    return _actions.empty() && !_tracker.HasPending();
}

PointerFrame ScriptedPointer::TakeFrame(glm::vec2 /*screenSize*/, float time) {
    RunUntilFrameTaken();
    PointerFrame frame;
    frame.pointer = _tracker.TakeFrame(time);
    frame.touchCount = frame.pointer.IsPressed() ? 1 : 0;
    frame.peakTouchCount = frame.touchCount;
    return frame;
}

void ScriptedPointer::RunUntilFrameTaken() {
    while (!_actions.empty()) {
        Action& a = _actions.front();
        switch (a.kind) {
            case Kind::Press:
                _position = a.position;
                if (!_pressed) _tracker.Down(_position, _fingerId);
                _pressed = true;
                _actions.pop_front();
                return;
            case Kind::Release:
                if (_pressed) _tracker.Up(_position);
                _pressed = false;
                _actions.pop_front();
                return;
            case Kind::Tap:
                _position = a.position;
                // A finger already down is lifted first, so the tap plays as Ended, Began, Ended.
                // The action itself takes one frame; the next action starts while the tracker is
                // still playing the remaining phases.
                if (_pressed) _tracker.Up(_position);
                _tracker.Down(_position, _fingerId);
                _tracker.Up(_position);
                _pressed = false;
                _actions.pop_front();
                return;
            case Kind::DragTo: {
                // The start is captured when the drag first runs, because earlier actions may move
                // the pointer after it was queued.
                if (a.done == 0) a.from = _position;
                ++a.done;
                const float t = static_cast<float>(a.done) / static_cast<float>(a.frames);
                // From x 0 to 100 in 4 frames gives 25, 50, 75, 100; the last step uses the target
                // itself to avoid rounding error.
                _position = a.done == a.frames ? a.position : a.from + (a.position - a.from) * t;
                _tracker.Move(_position);
                if (a.done == a.frames) _actions.pop_front();
                return;
            }
            case Kind::Wait:
                if (++a.done >= a.frames) _actions.pop_front();
                return;
        }
    }
}

}  // namespace Engine
