/*
 * Maps a rewarded placement to its fixed text. A value outside the enumerators falls past the
 * switch and comes out as "Unknown".
 */
#include "game/services/RewardedAdType.h"

namespace Zorbit {

std::string_view ToString(RewardedAdType type) {
    switch (type) {
        case RewardedAdType::LevelMultiReward: return "LevelMultiReward";
        case RewardedAdType::RewardHead: return "RewardHead";
        case RewardedAdType::BuyHead: return "BuyHead";
        case RewardedAdType::EvolveHead: return "EvolveHead";
        case RewardedAdType::Upgrade: return "Upgrade";
    }
    return "Unknown";
}

}  // namespace Zorbit
