/*
 * Queues left-button and motion events as they arrive, then replays them in order at the frame
 * into a PointerTracker, which picks the single phase the frame shows. Conversion waits until
 * TakeFrame because only there is the screen height known.
 */
#include "engine/input/MouseAdapter.h"

#include <algorithm>

namespace Engine {

void MouseAdapter::Feed(const MouseButtonEvent& event) {
    if (event.button != MouseButton::Left) return;
    _raw.push_back({event.pressed ? Kind::Press : Kind::Release, event.x, event.y});
}

void MouseAdapter::Feed(const MouseMotionEvent& event) {
    _raw.push_back({Kind::Motion, event.x, event.y});
}

void MouseAdapter::Cancel() {
    // The zeros are fillers: the Cancel case in TakeFrame uses no position.
    _raw.push_back({Kind::Cancel, 0.0f, 0.0f});
}

PointerFrame MouseAdapter::TakeFrame(glm::vec2 screenSize, float time) {
    int peak = _buttonDown ? 1 : 0;
    for (const Raw& r : _raw) {
        const glm::vec2 position(r.x, screenSize.y - r.y);
        switch (r.kind) {
            case Kind::Press:
                // A repeated press or release is dropped here, so the tracker gets strictly paired
                // edges.
                if (!_buttonDown) _tracker.Down(position, 0);
                _buttonDown = true;
                break;
            case Kind::Release:
                if (_buttonDown) _tracker.Up(position);
                _buttonDown = false;
                break;
            case Kind::Motion: _tracker.Move(position); break;
            case Kind::Cancel:
                if (_buttonDown) _tracker.Cancel();
                _buttonDown = false;
                break;
        }
        // Sampled after each event: a click within one frame gives peak 1 but touchCount 0.
        peak = std::max(peak, _buttonDown ? 1 : 0);
    }
    _raw.clear();
    PointerFrame frame;
    frame.pointer = _tracker.TakeFrame(time);
    frame.touchCount = _buttonDown ? 1 : 0;
    frame.peakTouchCount = peak;
    return frame;
}

}  // namespace Engine
