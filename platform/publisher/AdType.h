#pragma once
// AdType: the kind of advert an event is about.

namespace Platform {

enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
};

const char* ToString(AdType type);

}  // namespace Platform
