#pragma once
// InterstitialAdType: the moments of the flow at which an interstitial advert may be shown.

#include <string_view>

namespace Zorbit {

enum class InterstitialAdType { AtFail = 0, BeforeFight = 1, AfterFight = 2 };

std::string_view ToString(InterstitialAdType type);

}  // namespace Zorbit
