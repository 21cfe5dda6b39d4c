#pragma once
// PersistentRandom: a seeded IRandom that can start its sequence again, so a level built twice in
// one run draws the same values.
//
// Contract: a new generator and every Reset() give the same sequence for the same seed, on
// every platform (Engine::Random underneath). Reset is virtual so a test may script the values.

#include <cstdint>

#include "engine/core/Random.h"
#include "game/level/IRandom.h"

namespace Zorbit {

class PersistentRandom : public IRandom {
public:
    explicit PersistentRandom(std::int32_t seed);

    float Value() override;
    // Starts the sequence again from the seed.
    virtual void Reset();

private:
    std::int32_t _seed;
    Engine::Random _generator;
};

}  // namespace Zorbit
