/*
 * Finger events and cancels share one queue, so their order survives until TakeFrame replays them.
 * The replay keeps the set of fingers down for the counts, and passes only the followed finger's
 * events to the tracker, which yields the frame's phase.
 */
#include "engine/input/TouchAdapter.h"

#include <algorithm>

namespace Engine {

void TouchAdapter::Feed(const TouchFingerEvent& event) {
    _raw.emplace_back(event);
}

void TouchAdapter::Cancel() {
    _raw.emplace_back(std::nullopt);
}

PointerFrame TouchAdapter::TakeFrame(glm::vec2 screenSize, float time) {
    int peak = static_cast<int>(_fingersDown.size());
    for (const auto& raw : _raw) {
        if (!raw) {
            if (_followed) _tracker.Cancel();
            _followed.reset();
            // Cleared even when no finger is followed, since other fingers may still be resting on
            // the screen.
            _fingersDown.clear();
            continue;
        }
        const TouchFingerEvent& e = *raw;
        const glm::vec2 position(e.x * screenSize.x, (1.0f - e.y) * screenSize.y);
        const bool followed = _followed && *_followed == e.fingerId;
        switch (e.type) {
            case TouchFingerEvent::Type::Down:
                // A set, so a repeated Down for the same id does not raise the count.
                _fingersDown.insert(e.fingerId);
                if (!_followed) {
                    _followed = e.fingerId;
                    _tracker.Down(position, e.fingerId);
                }
                break;
            case TouchFingerEvent::Type::Motion:
                if (followed) _tracker.Move(position);
                break;
            case TouchFingerEvent::Type::Up:
                _fingersDown.erase(e.fingerId);
                if (followed) {
                    _tracker.Up(position);
                    // Released only after the Up is passed on; a later Down in the same batch can
                    // then be followed.
                    _followed.reset();
                }
                break;
        }
        // Two fingers down and up within one frame give peak 2 and touchCount 0.
        peak = std::max(peak, static_cast<int>(_fingersDown.size()));
    }
    _raw.clear();
    PointerFrame frame;
    frame.pointer = _tracker.TakeFrame(time);
    frame.touchCount = static_cast<int>(_fingersDown.size());
    frame.peakTouchCount = peak;
    return frame;
}

}  // namespace Engine
