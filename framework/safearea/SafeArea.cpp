/*
 * Keeps one optional rectangle for the whole process; while it is empty, Get falls back to the
 * screen size passed in.
 */
#include "framework/safearea/SafeArea.h"

#include <optional>

namespace DEZ {

namespace {
// Built on first use, so it is ready whichever caller comes first.
std::optional<Engine::Rect>& Stored() {
    static std::optional<Engine::Rect> rect;
    return rect;
}
}  // namespace

void SafeArea::Set(const Engine::Rect& rect) {
    Stored() = rect;
}

void SafeArea::Reset() {
    Stored().reset();
}

bool SafeArea::IsSet() {
    return Stored().has_value();
}

Engine::Rect SafeArea::Get(glm::vec2 screen) {
    if (Stored()) return *Stored();
    return Engine::Rect{glm::vec2(0.0f), screen};
}

}  // namespace DEZ
