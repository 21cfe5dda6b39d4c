#pragma once
// WaterGun: marks the root of a water-gun model (a gun template's instance). It carries no data:
// the gun view finds and replaces models by it, and content checks that a gun template made one.

#include "engine/core/Component.h"

namespace Zorbit {

class WaterGun : public Engine::Component {};

}  // namespace Zorbit
