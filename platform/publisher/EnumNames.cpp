/*
 * Turns progression stages and advert kinds into the fixed words PublisherKit puts in its
 * analytics lines, so changing a word here changes the log.
 */
#include "platform/publisher/AdType.h"
#include "platform/publisher/ProgressionStatus.h"

namespace Platform {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Undefined: return "Undefined";
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached when status holds a number outside the enumerators, such as a cast 9.
    return "Undefined";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Undefined: return "Undefined";
        case AdType::Video: return "Video";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
        case AdType::Interstitial: return "Interstitial";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Banner: return "Banner";
    }
    return "Undefined";
}

}  // namespace Platform
