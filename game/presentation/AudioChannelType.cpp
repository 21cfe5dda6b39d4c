/*
 * Turns a channel type into fixed text, used in AudioService's error for an absent channel.
 */
#include "game/presentation/AudioChannelType.h"

namespace Zorbit {

const char* ToString(AudioChannelType type) {
    switch (type) {
        case AudioChannelType::Fx: return "Fx";
        case AudioChannelType::Scream: return "Scream";
    }
    return "Unknown";
}

}  // namespace Zorbit
