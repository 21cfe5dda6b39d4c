#pragma once
// AdOverlayState: what the local kit's advert overlay shows, for the renderer and the
// debug console to draw: which advert, the seconds left on its countdown, and whether
// it can be closed now.

#include <string>

namespace Platform {

enum class AdOverlayKind { None, Interstitial, Rewarded };

struct AdOverlayState {
    AdOverlayKind kind = AdOverlayKind::None;
    std::string placementName;
    // Interstitial: until it may be closed. Rewarded: until the reward is earned.
    float secondsLeft = 0.0f;
    bool closable = false;
    bool rewardEarned = false;

    // Watched to its end: an interstitial past its countdown, a rewarded advert that has paid.
    // Closing it now cuts nothing short.
    bool WatchedToTheEnd() const {
        return closable && (kind == AdOverlayKind::Interstitial || rewardEarned);
    }
};

}  // namespace Platform
