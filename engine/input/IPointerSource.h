#pragma once
// IPointerSource: what the InputSystem asks once per frame for the frame's pointer.
// Adapters (mouse, touch, scripted) implement it; the host feeds them device events
// between frames, and TakeFrame turns what arrived into this frame's state.

#include <glm/vec2.hpp>

#include "engine/input/PointerState.h"

namespace Engine {

struct PointerFrame {
    PointerState pointer;
    // Contacts on the screen when the frame was taken, followed or not.
    int touchCount = 0;
    // Most contacts on the screen at once since the previous frame, so that a quick
    // several-finger tap that starts and ends between two frames is still seen.
    int peakTouchCount = 0;
};

class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    // `screenSize` in pixels converts device coordinates; `time` is the unscaled time.
    virtual PointerFrame TakeFrame(glm::vec2 screenSize, float time) = 0;
};

}  // namespace Engine
