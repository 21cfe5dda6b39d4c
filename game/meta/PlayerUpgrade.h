#pragma once
// PlayerUpgrade: the runner's two permanent gun upgrades: a longer jet and a faster rate.

#include <cstdint>
#include <string_view>

namespace Zorbit {

enum class PlayerUpgrade : std::int32_t {
    Distance = 0,
    Rate = 1,
};

// "Distance" or "Rate"; an unknown value gives "".
std::string_view ToString(PlayerUpgrade upgrade);

}  // namespace Zorbit
