#pragma once
// AudioChannelType: the game's two mixer channels. Fx carries the effects (sprays, coins,
// gates, fights, buttons); Scream carries the heads' shouting and the looping spray, so the
// player can turn the shouting down on its own.

#include <cstdint>

namespace Zorbit {

enum class AudioChannelType : std::int32_t {
    Fx = 0,
    Scream = 1,
};

// "Fx" or "Scream"; "Unknown" for a value outside the enumeration.
const char* ToString(AudioChannelType type);

}  // namespace Zorbit
