/*
 * Turns two placement-name streams of the advert service into analytics calls, each with its own
 * fixed advert type. Construction only stores the two references. The handlers work through
 * `this`, so both subscriptions go into one composite that Dispose ends together.
 */
#include "game/services/AdAnalyticObserver.h"

#include <string>

#include "engine/rx/AddTo.h"
#include "game/services/AdService.h"
#include "game/services/VeltoAnalytic.h"
#include "platform/publisher/AdType.h"

namespace Zorbit {

AdAnalyticObserver::AdAnalyticObserver(AdService& ad, VeltoAnalytic& analytic)
    : _ad(ad), _analytic(analytic) {}

void AdAnalyticObserver::Initialize() {
    Engine::AddTo(_ad.InterstitialShowing().Subscribe([this](const std::string& placementName) {
        _analytic.TrackAd(Platform::AdType::Interstitial, placementName);
    }),
                  _composite);
    Engine::AddTo(_ad.OnRewardedVideoRewarded().Subscribe([this](const std::string& placementName) {
        _analytic.TrackAd(Platform::AdType::RewardedVideo, placementName);
    }),
                  _composite);
}

void AdAnalyticObserver::Dispose() {
    _composite.Dispose();
}

}  // namespace Zorbit
