#pragma once
// PointerState: the pointer as the game sees it for one frame.
//
// - position is in screen pixels with the origin at the bottom-left and y up.
// - delta is the movement since the previous frame's position; it is zero in the Began
//   frame and whenever the phase is None.
// - fingerId names the contact (0 for the mouse, the device's id for a touch) and stays
//   the same from Began to Ended.
// - pressTime is the unscaled time of the frame in which the current or last press
//   began, so holds can be measured without keeping a clock of one's own.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/PointerPhase.h"

namespace Engine {

struct PointerState {
    PointerPhase phase = PointerPhase::None;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    std::int64_t fingerId = 0;
    float pressTime = 0.0f;

    bool IsPressed() const { return Engine::IsPressed(phase); }
};

}  // namespace Engine
