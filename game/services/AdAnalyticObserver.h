#pragma once
// AdAnalyticObserver: reports every interstitial shown and every rewarded advert earned to the
// analytics (VeltoAnalytic::TrackAd, with the kit's ad type and the placement name).
//
// Contract: Initialize subscribes once to AdService::InterstitialShowing and
// AdService::OnRewardedVideoRewarded; Dispose ends both subscriptions. Nothing is reported
// before Initialize or after Dispose.

#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"

namespace Zorbit {

class AdService;
class VeltoAnalytic;

class AdAnalyticObserver : public Engine::IInitializable, public Engine::IDisposableService {
public:
    AdAnalyticObserver(AdService& ad, VeltoAnalytic& analytic);
    void Initialize() override;
    void Dispose() override;

private:
    AdService& _ad;
    VeltoAnalytic& _analytic;
    Engine::CompositeDisposable _composite;
};

}  // namespace Zorbit
