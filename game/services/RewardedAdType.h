#pragma once
// RewardedAdType: the placements of rewarded adverts. The value's name is the placement name
// handed to the publisher kit.

#include <string_view>

namespace Zorbit {

enum class RewardedAdType {
    LevelMultiReward = 0,
    RewardHead = 1,
    BuyHead = 2,
    EvolveHead = 3,
    Upgrade = 4
};

std::string_view ToString(RewardedAdType type);

}  // namespace Zorbit
