#pragma once
// AdService: the one place through which the game shows adverts: the banner, interstitials at
// the flow's moments and rewarded adverts, on the publisher kit DVR::Kit() holds when the
// service is made (no kit: no advert is ever available, and nothing fails).
//
// Contract:
// - The debug console's advert switch (ConsoleDebugService::IsAdEnable, true at start) gates
//   every advert: while it is false ShowIntersitial and ShowBanner do nothing and ShowRewarded
//   grants at once: onReward, then onClosed, never onAbort. HideBanner works whatever the switch
//   says.
// - Interstitials pass the global condition "stored CurrentLevel >= FirstIsLevel", then the
//   moment's switch (IsAtFail, IsBeforeFight, IsAfterFight), then the pause: after any
//   interstitial or rewarded advert closes, none is shown for InterstitialTimer seconds of the
//   unscaled clock (a longer pause already running is kept). Tuning and the level are read at
//   each request. Each one shown emits its placement name on InterstitialShowing.
// - ShowRewarded while no rewarded advert is available does nothing and calls no callback;
//   callers that must react check IsRewardedAvailable first. The placement name is the type's
//   name. OnRewardedVideoRewarded emits it for every reward earned.
// - BannerRequests and InterstitialRequests count the calls made (shown or not, switch on or
//   off), so the flow's requests can be observed without a kit.
// - Dispose detaches from the kit. The kit must outlive the service.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/di/ILifetime.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/services/InterstitialAdRequester.h"
#include "game/services/InterstitialAdType.h"
#include "game/services/RewardedAdType.h"

namespace Zorbit {

class AdServiceConfig;
class DVRWrapper;
class GameStorage;
class IBannerAd;
class IInterstitialAd;
class IRewardedAd;

class AdService : public Engine::IDisposableService {
public:
    AdService(AdServiceConfig& config, DVRWrapper& dvr, GameStorage& gameStorage);
    ~AdService() override;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void ShowIntersitial(InterstitialAdType type);
    void ShowRewarded(RewardedAdType type, std::function<void()> onReward = {},
                      std::function<void()> onAbort = {}, std::function<void()> onClosed = {});
    void ShowBanner();
    void HideBanner();
    void Dispose() override;

    const Engine::ReactiveProperty<bool>& IsRewardedAvailable() const;
    Engine::Observable<std::string> OnRewardedVideoRewarded() const;
    Engine::Observable<std::string> InterstitialShowing() const;

    int BannerRequests() const { return _bannerRequests; }
    int InterstitialRequests(InterstitialAdType type) const;

private:
    AdServiceConfig& _config;
    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
    std::unique_ptr<IInterstitialAd> _interstitial;
    std::unique_ptr<IBannerAd> _banner;
    std::shared_ptr<IRewardedAd> _rewarded;
    std::unique_ptr<InterstitialAdRequester<InterstitialAdType>> _interstitialRequester;
    // Last, so it goes first: it holds subscriptions to the wrappers above.
    Engine::CompositeDisposable _composite;
    int _bannerRequests = 0;
    std::array<int, 3> _interstitialRequests{};
};

}  // namespace Zorbit
