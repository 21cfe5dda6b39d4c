#pragma once
// HostEvent: one window or input event as the host pumped it, in plain values, for the
// input adapters and the app to consume. Coordinates follow the platform:
// - mouse x, y (and dx, dy) are window pixels from the top-left, y down;
// - finger x, y (and dx, dy) are normalised 0..1 of the window from the top-left;
// - `fromTouch` marks mouse events the platform made up from a finger, so an adapter
//   that handles fingers can ignore them.
// Resized carries the new window size and drawable (pixel) size.

#include <cstdint>

namespace Engine {

enum class HostEventType {
    Quit,
    Resized,
    MouseDown,
    MouseUp,
    MouseMotion,
    FingerDown,
    FingerMotion,
    FingerUp,
    KeyDown,
    WillEnterBackground,
    DidEnterForeground,
};

enum class HostKey { Other, F1, Backquote, Escape, Back, Space, Return };

struct HostEvent {
    HostEventType type = HostEventType::Quit;
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    int button = 0;  // 1 left, 2 middle, 3 right
    std::int64_t fingerId = 0;
    HostKey key = HostKey::Other;
    int keyCode = 0;  // the platform key code, for keys without a HostKey
    int width = 0;    // Resized: window size
    int height = 0;
    int drawableWidth = 0;  // Resized: pixel size of the drawable
    int drawableHeight = 0;
    bool fromTouch = false;
    std::uint32_t timestampMs = 0;
};

}  // namespace Engine
