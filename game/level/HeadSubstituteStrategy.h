#pragma once
// HeadSubstituteStrategy: how a level placeholder chooses its head.

#include <cstdint>

namespace Zorbit {

enum class HeadSubstituteStrategy : std::int32_t {
    RandomFromOpened = 0,  // a random opened head of the placeholder's group, by weight
    Reward = 1,            // the level's tuned reward head, else the placeholder's default
};

}  // namespace Zorbit
