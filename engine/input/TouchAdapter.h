#pragma once
// TouchAdapter: a touch screen as the game's single pointer.
//
// - The first finger down becomes the pointer; every other finger is ignored as the
//   pointer until that one lifts. After it lifts, the next finger to go down becomes
//   the pointer; fingers already resting on the screen stay ignored, so the pointer
//   never jumps to where another finger happens to be.
// - All fingers count in PointerFrame::touchCount and peakTouchCount.
// - Normalised coordinates (0..1, y down) become pixels with y up:
//   (x * width, (1 - y) * height), using the screen size of the frame taking them.

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/IPointerSource.h"
#include "engine/input/InputEvents.h"
#include "engine/input/PointerTracker.h"

namespace Engine {

class TouchAdapter : public IPointerSource {
public:
    void Feed(const TouchFingerEvent& event);
    // The system took the touches away: the followed press is Canceled, counts drop to 0.
    void Cancel();

    PointerFrame TakeFrame(glm::vec2 screenSize, float time) override;

private:
    std::vector<std::optional<TouchFingerEvent>> _raw;  // empty entry = cancel
    PointerTracker _tracker;
    std::set<std::int64_t> _fingersDown;
    std::optional<std::int64_t> _followed;
};

}  // namespace Engine
