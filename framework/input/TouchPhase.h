#pragma once
// TouchPhase: where a touch is in its press cycle, numbered as the game's input data carry it.
// A touch is Began, then Moved or Stationary frames, then Ended (lifted) or Canceled (taken
// away by the system). There is no "none": input data exist only for frames with a pointer.

#include "engine/input/PointerPhase.h"

namespace DEZ {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

const char* ToString(TouchPhase phase);

// The engine pointer's phase as a touch phase. PointerPhase::None has no touch phase: passing
// it is a programming error (std::invalid_argument).
TouchPhase ToTouchPhase(Engine::PointerPhase phase);

}  // namespace DEZ
