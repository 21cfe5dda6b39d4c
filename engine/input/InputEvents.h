#pragma once
// The plain device events the host feeds to the pointer adapters. The host converts its
// platform events (SDL's) into these, so nothing in engine/input depends on the platform.
// Coordinates are as the platform gives them: mouse in window pixels with y down, touch
// normalised to 0..1 with y down.

#include <cstdint>

namespace Engine {

enum class MouseButton { Left, Middle, Right, Other };

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = false;  // true for button down, false for button up
    float x = 0.0f;
    float y = 0.0f;
};

struct MouseMotionEvent {
    float x = 0.0f;
    float y = 0.0f;
};

struct TouchFingerEvent {
    enum class Type { Down, Motion, Up };
    Type type = Type::Down;
    std::int64_t fingerId = 0;
    float x = 0.0f;  // 0 = left edge, 1 = right edge
    float y = 0.0f;  // 0 = top edge, 1 = bottom edge
};

}  // namespace Engine
