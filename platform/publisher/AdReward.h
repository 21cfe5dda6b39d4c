#pragma once
// AdReward: what a rewarded advert grants, carried by the rewarded event.

#include <string>

namespace Platform {

struct AdReward {
    std::string Name;
    int Amount = 0;
    std::string PlacementName;  // the placement name the game passed when showing it
};

}  // namespace Platform
