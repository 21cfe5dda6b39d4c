#pragma once
// SandWallTrigger: the part of a sand wall that ends the run when the runner touches it.

#include "engine/core/Component.h"

namespace Zorbit {

class SandWallTrigger : public Engine::Component {};

}  // namespace Zorbit
