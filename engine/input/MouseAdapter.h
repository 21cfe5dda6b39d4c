#pragma once
// MouseAdapter: the mouse standing in for one finger (desktop builds). The left button
// is the finger (fingerId 0); other buttons are ignored. Motion with the button up
// moves the hover position only. Window pixels (y down) become screen pixels with y up
// as (x, height - y), using the screen size of the frame that takes the events.

#include <vector>

#include "engine/input/IPointerSource.h"
#include "engine/input/InputEvents.h"
#include "engine/input/PointerTracker.h"

namespace Engine {

class MouseAdapter : public IPointerSource {
public:
    void Feed(const MouseButtonEvent& event);
    void Feed(const MouseMotionEvent& event);
    // The system took the pointer away (focus lost): a press in progress is Canceled.
    void Cancel();

    PointerFrame TakeFrame(glm::vec2 screenSize, float time) override;

private:
    enum class Kind { Press, Release, Motion, Cancel };
    struct Raw {
        Kind kind;
        float x;
        float y;
    };

    std::vector<Raw> _raw;
    PointerTracker _tracker;
    bool _buttonDown = false;
};

}  // namespace Engine
