/*
 * Gives each advert moment its text as a view of a string literal, so the result outlives any
 * caller.
 */
#include "game/services/InterstitialAdType.h"

namespace Zorbit {

std::string_view ToString(InterstitialAdType type) {
    switch (type) {
        case InterstitialAdType::AtFail: return "AtFail";
        case InterstitialAdType::BeforeFight: return "BeforeFight";
        case InterstitialAdType::AfterFight: return "AfterFight";
    }
    return "Unknown";
}

}  // namespace Zorbit
