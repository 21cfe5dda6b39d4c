/*
 * Gives phases a printable name and sorts them into touching and not touching; Ended and Canceled
 * count as not touching.
 */
#include "engine/input/PointerPhase.h"

namespace Engine {

const char* ToString(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::None: return "None";
        case PointerPhase::Began: return "Began";
        case PointerPhase::Moved: return "Moved";
        case PointerPhase::Stationary: return "Stationary";
        case PointerPhase::Ended: return "Ended";
        case PointerPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "?";
}

bool IsPressed(PointerPhase phase) {
    return phase == PointerPhase::Began || phase == PointerPhase::Moved ||
           phase == PointerPhase::Stationary;
}

}  // namespace Engine
