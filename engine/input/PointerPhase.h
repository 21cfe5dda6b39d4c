#pragma once
// PointerPhase: where the pointer (the finger, or the mouse standing in for it) is in
// its press cycle this frame. A press cycle is Began, then Moved or Stationary frames,
// then Ended (lifted) or Canceled (taken away by the system); None between cycles.

namespace Engine {

enum class PointerPhase { None, Began, Moved, Stationary, Ended, Canceled };

const char* ToString(PointerPhase phase);

// True for Began, Moved and Stationary: the finger touches the screen this frame.
bool IsPressed(PointerPhase phase);

}  // namespace Engine
