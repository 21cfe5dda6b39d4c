#pragma once
// SafeArea: the part of the screen that no notch, rounded corner or system bar covers, as the
// host reports it. Process-wide, like the screen size: the host sets it when the window is made
// and whenever the platform reports a change; widgets read it when they fit themselves.
//
// Contract:
// - Rectangles are in screen pixels with the origin at the bottom-left and y up (as the pointer
//   and the UI's world space).
// - Until Set is called (or after Reset) the safe area is the whole screen: Get(screen) returns
//   {0, 0, screen}. This is the desktop case, where no part of the window is covered.
// - Get returns what was set as it was set; it does not clip it to `screen`.

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace DEZ {

class SafeArea {
public:
    static void Set(const Engine::Rect& rect);
    static void Reset();
    static bool IsSet();
    static Engine::Rect Get(glm::vec2 screen);
};

}  // namespace DEZ
