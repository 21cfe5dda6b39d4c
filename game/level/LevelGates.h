#pragma once
// LevelGates: marks the object of a level under which its track gates stand. No behaviour.

#include "engine/core/Component.h"

namespace Zorbit {

class LevelGates : public Engine::Component {};

}  // namespace Zorbit
