#include "game/level/PersistentRandom.h"

namespace Zorbit {

PersistentRandom::PersistentRandom(std::int32_t seed) : _seed(seed) {
    Reset();
}

float PersistentRandom::Value() {
    // The top 24 bits fill a float's mantissa exactly: uniform steps of 2^-24 below 1.
    return static_cast<float>(_generator.NextUInt() >> 8) * (1.0f / 16777216.0f);
}

void PersistentRandom::Reset() {
    _generator = Engine::Random(static_cast<std::uint32_t>(_seed));
}

}  // namespace Zorbit
