/*
 * Names touch phases and translates engine phases case by case instead of casting, so the two
 * enums need not share numbering.
 */
#include "framework/input/TouchPhase.h"

#include <stdexcept>

namespace DEZ {

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enumerators, such as an integer 7 cast to TouchPhase.
    return "Unknown";
}

TouchPhase ToTouchPhase(Engine::PointerPhase phase) {
    switch (phase) {
        case Engine::PointerPhase::Began: return TouchPhase::Began;
        case Engine::PointerPhase::Moved: return TouchPhase::Moved;
        case Engine::PointerPhase::Stationary: return TouchPhase::Stationary;
        case Engine::PointerPhase::Ended: return TouchPhase::Ended;
        case Engine::PointerPhase::Canceled: return TouchPhase::Canceled;
        // Leaves the switch for the throw below, as does a value that no case lists; a caller must
        // filter such frames out first, as MobileInput::ProcessTouch does.
        case Engine::PointerPhase::None: break;
    }
    throw std::invalid_argument("ToTouchPhase: a frame without a pointer has no touch phase");
}

}  // namespace DEZ
