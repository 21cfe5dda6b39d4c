#pragma once
// HeadCategory: how a collectible head is opened.

#include <cstdint>

namespace Zorbit {

enum class HeadCategory : std::int32_t {
    Progression = 0,  // opened once the current level reaches the record's OpenFromLevel
    TrackReward = 1,  // opened only when earned on the track or bought in the shop
};

}  // namespace Zorbit
