/*
 * Translates host events into the plain events of two pointer adapters and keeps the InputSystem
 * pointed at one of them. Feed is the way in: it selects the device through Use, scales mouse
 * positions with the factor SetScreen last stored, and hands the event to the adapter. The finger
 * set and the gesture flag are kept beside the adapters, so counting fingers does not depend on
 * which device is the source.
 */
#include "engine/host/InputBridge.h"

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

MouseButton ButtonOf(int button) {
    switch (button) {
        case 1: return MouseButton::Left;
        case 2: return MouseButton::Middle;
        case 3: return MouseButton::Right;
        default: return MouseButton::Other;
    }
}

}  // namespace

InputBridge::InputBridge(InputSystem& input) : _input(input) {
    _input.SetSource(&_mouse);
}

// Detaches only when the source is one of its own adapters, so a source set by someone else stays
// in place.
InputBridge::~InputBridge() {
    if (_input.Source() == &_mouse || _input.Source() == &_touch) _input.SetSource(nullptr);
}

void InputBridge::SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    _input.SetScreenSize(drawableSize);
    // A zero window size (minimised) keeps the last scale rather than dividing by zero.
    if (windowSize.x > 0 && windowSize.y > 0 && drawableSize.x > 0 && drawableSize.y > 0) {
        // A 540x960 window with a 1080x1920 drawable gives (2, 2), so a click at (100, 50) becomes
        // pixel (200, 100).
        _pixelsPerUnit = glm::vec2(drawableSize) / glm::vec2(windowSize);
    }
}

void InputBridge::Feed(const HostEvent& e) {
    switch (e.type) {
        case HostEventType::Resized:
            SetScreen({e.width, e.height}, {e.drawableWidth, e.drawableHeight});
            break;
        case HostEventType::MouseDown:
        case HostEventType::MouseUp: {
            if (e.fromTouch) break;
            Use(_mouse);
            const glm::vec2 p = ToPixels(e.x, e.y);
            _mouse.Feed(
                MouseButtonEvent{ButtonOf(e.button), e.type == HostEventType::MouseDown, p.x, p.y});
            break;
        }
        case HostEventType::MouseMotion: {
            if (e.fromTouch) break;
            Use(_mouse);
            const glm::vec2 p = ToPixels(e.x, e.y);
            _mouse.Feed(MouseMotionEvent{p.x, p.y});
            break;
        }
        case HostEventType::FingerDown:
            _fingers.insert(e.fingerId);
            // Tested only when a finger lands: going from two to three sets the flag, while
            // lifting one of four does not.
            if (FingersDown() == kGestureFingers) _gesturePending = true;
            Use(_touch);
            _touch.Feed({TouchFingerEvent::Type::Down, e.fingerId, e.x, e.y});
            break;
        // Motion and lift do not call Use, so a finger still resting on the screen cannot take the
        // pointer back from the mouse.
        case HostEventType::FingerMotion:
            _touch.Feed({TouchFingerEvent::Type::Motion, e.fingerId, e.x, e.y});
            break;
        case HostEventType::FingerUp:
            _fingers.erase(e.fingerId);
            _touch.Feed({TouchFingerEvent::Type::Up, e.fingerId, e.x, e.y});
            break;
        default: break;
    }
}

void InputBridge::Cancel() {
    _mouse.Cancel();
    _touch.Cancel();
    _fingers.clear();
    _gesturePending = false;
}

bool InputBridge::TouchIsSource() const {
    return _input.Source() == &_touch;
}

bool InputBridge::TakeThreeFingerPress() {
    const bool pending = _gesturePending;
    _gesturePending = false;
    return pending;
}

void InputBridge::Use(IPointerSource& device) {
    IPointerSource* previous = _input.Source();
    if (previous == &device) return;
    _input.SetSource(&device);
    // A foreign source is replaced but neither cancelled nor drained, since its state is not the
    // bridge's to change.
    if (previous != &_mouse && previous != &_touch) return;
    // The InputSystem ends a held press with one Canceled frame; the old device ends
    // it too, here, and plays out what it had queued, so nothing stale (an Ended
    // without a Began) surfaces when it becomes the source again.
    if (previous == &_mouse) _mouse.Cancel();
    if (previous == &_touch) _touch.Cancel();
    const glm::vec2 screen(_input.ScreenSize());
    // The drained frames are thrown away; the bound ends the loop even if a phase keeps coming.
    for (int i = 0; i < kDrainFrames; ++i) {
        if (previous->TakeFrame(screen, 0.0f).pointer.phase == PointerPhase::None) break;
    }
}

glm::vec2 InputBridge::ToPixels(float x, float y) const {
    return glm::vec2(x, y) * _pixelsPerUnit;
}

}  // namespace Engine
