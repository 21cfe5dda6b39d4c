#pragma once
// InputBridge: hands the host's pointer events to engine/input. It owns a MouseAdapter
// and a TouchAdapter, converts HostEvents into their plain events, and points the
// InputSystem at whichever device the player used last.
//
// Contract:
// - The mouse is the source at first. A finger going down makes touch the source; a
//   real mouse press or motion makes the mouse the source again. (Switching while a
//   press is held gives one Canceled frame, see InputSystem; the device left behind
//   drops its press quietly, so it never reports the end of a press twice.)
// - Mouse events the platform made up from a finger (`fromTouch`) are ignored, so a
//   tap is one press, not two.
// - Mouse positions arrive in window units and are scaled to drawable pixels; finger
//   positions stay normalised and the TouchAdapter maps them with the screen size. The
//   InputSystem's screen size is the drawable size given by SetScreen (call it on
//   start and on every resize; a Resized event does it by itself).
// - Every finger counts, pointer or not: FingersDown() is the number on the screen
//   now, and TakeThreeFingerPress() is true once each time that number reaches three.
// - Cancel() (the app went to the background) ends any press on both devices and
//   forgets the fingers.
// - The InputSystem must outlive the bridge; the bridge detaches its adapters from it
//   when destroyed.

#include <cstdint>
#include <set>

#include <glm/glm.hpp>

#include "engine/host/HostEvent.h"
#include "engine/input/MouseAdapter.h"
#include "engine/input/TouchAdapter.h"

namespace Engine {

class InputSystem;

class InputBridge {
public:
    static constexpr int kGestureFingers = 3;

    explicit InputBridge(InputSystem& input);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // `windowSize` in screen units, `drawableSize` in pixels.
    void SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // Pointer, finger and Resized events are taken; others are ignored.
    void Feed(const HostEvent& event);
    void Cancel();

    bool TouchIsSource() const;
    int FingersDown() const { return static_cast<int>(_fingers.size()); }
    bool TakeThreeFingerPress();

private:
    void Use(IPointerSource& device);
    glm::vec2 ToPixels(float x, float y) const;

    // Enough frames to play out every edge a device can hold after a Cancel.
    static constexpr int kDrainFrames = 16;

    InputSystem& _input;
    MouseAdapter _mouse;
    TouchAdapter _touch;
    glm::vec2 _pixelsPerUnit{1.0f};
    std::set<std::int64_t> _fingers;
    bool _gesturePending = false;
};

}  // namespace Engine
