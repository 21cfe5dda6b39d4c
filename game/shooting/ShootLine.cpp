#include "game/shooting/ShootLine.h"

#include <limits>

namespace Zorbit {

float ShootLine::MinHitDistance() const {
    return std::numeric_limits<float>::max();
}

}  // namespace Zorbit
