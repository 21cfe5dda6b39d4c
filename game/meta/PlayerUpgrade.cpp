/*
 * Turns an upgrade value into its fixed name.
 */
#include "game/meta/PlayerUpgrade.h"

namespace Zorbit {

std::string_view ToString(PlayerUpgrade upgrade) {
    switch (upgrade) {
        case PlayerUpgrade::Distance: return "Distance";
        case PlayerUpgrade::Rate: return "Rate";
    }
    // Reached when an integer outside the enum was cast to it.
    return "";
}

}  // namespace Zorbit
