#pragma once
// IInterstitialAd: a full-screen advert shown between moments of play.
//
// Contract:
// - TryShow(placementName) shows one now if the pause is over and one is available, and says
//   whether it did; a request that cannot be served is dropped, not queued.
// - UpdateTimer(duration) starts a pause of `duration` seconds, or keeps a running one that
//   ends later.
// - OnClosed emits when a shown interstitial has closed.

#include <string>

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"

namespace Zorbit {

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual Engine::Observable<Engine::Unit> OnClosed() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool TryShow(const std::string& placementName) = 0;
    virtual void UpdateTimer(float duration) = 0;
};

}  // namespace Zorbit
