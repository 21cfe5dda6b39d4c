#pragma once
// ItemCurrency: what a price is paid in: coins, or watching rewarded adverts.

#include <cstdint>

namespace Zorbit {

enum class ItemCurrency : std::int32_t {
    Coins = 0,
    Reward = 1,
};

}  // namespace Zorbit
