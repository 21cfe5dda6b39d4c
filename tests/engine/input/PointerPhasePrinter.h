#pragma once
// Lets GoogleTest print pointer phases by name in failure messages.

#include <ostream>

#include "engine/input/PointerPhase.h"

namespace Engine {

inline void PrintTo(PointerPhase phase, std::ostream* os) {
    *os << ToString(phase);
}

}  // namespace Engine
