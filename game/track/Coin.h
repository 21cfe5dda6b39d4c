#pragma once
// Coin: a coin on the track, picked up by the runner's trigger. Its value, look and flight
// to the money label arrive with the coins.

#include "engine/core/Component.h"

namespace Zorbit {

class Coin : public Engine::Component {};

}  // namespace Zorbit
