#pragma once
// VeltoInterstitialAd: the interstitial advert on the publisher kit, with the pause between two
// of them (AdTimer, unscaled clock).
//
// Contract:
// - IsAvailable asks the kit at the call; without a kit (null) nothing is ever available.
// - TryShow(placementName): when the pause is over and the kit has one, asks the kit to show it
//   under that placement name and returns true; otherwise returns false and the request is gone.
// - OnClosed: the kit's interstitial-closed event. Subscribing adds a handler on the kit and
//   disposing the subscription removes it; without a kit it never emits.
// The kit must outlive this wrapper and every subscription to OnClosed.

#include <string>

#include "game/services/AdTimer.h"
#include "game/services/IInterstitialAd.h"

namespace Platform {
class IPublisherKit;
}

namespace Zorbit {

class VeltoInterstitialAd final : public IInterstitialAd {
public:
    explicit VeltoInterstitialAd(Platform::IPublisherKit* kit);

    Engine::Observable<Engine::Unit> OnClosed() const override { return _onClosed; }
    bool IsAvailable() const override;
    bool TryShow(const std::string& placementName) override;
    void UpdateTimer(float duration) override;

private:
    Platform::IPublisherKit* _kit;
    AdTimer _timer;
    Engine::Observable<Engine::Unit> _onClosed;
};

}  // namespace Zorbit
