/*
 * Owns the three advert wrappers and decides which requests reach them. An interstitial request is
 * counted, checked against the debug switch and handed to the requester, which applies the
 * conditions bound in the constructor; rewarded and banner requests go straight to their wrappers
 * once the switch allows. Both kinds of full-screen advert feed one pause when they close.
 */
#include "game/services/AdService.h"

#include <utility>

#include "engine/rx/AddTo.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/services/VeltoBannerAd.h"
#include "game/services/VeltoInterstitialAd.h"
#include "game/services/VeltoRewardedAd.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"

namespace Zorbit {

AdService::AdService(AdServiceConfig& config, DVRWrapper& dvr, GameStorage& gameStorage)
    : _config(config), _dvr(dvr), _gameStorage(gameStorage) {
    Platform::IPublisherKit* kit = DVR::Kit();
    _interstitial = std::make_unique<VeltoInterstitialAd>(kit);
    _banner = std::make_unique<VeltoBannerAd>(kit);
    _rewarded = std::make_shared<VeltoRewardedAd>(kit);

    _interstitialRequester =
        std::make_unique<InterstitialAdRequester<InterstitialAdType>>(*_interstitial);
    // The conditions are lambdas, so the level and tuning are read again at each request. A new
    // InterstitialAdType needs a Bind here, since showing an unbound key throws once the global
    // condition holds, and also a slot in _interstitialRequests, which is indexed by the enum's
    // value.
    _interstitialRequester
        ->WithGlobalCondition(
            [this] { return _gameStorage.CurrentLevel.Value() >= _dvr.FirstIsLevel(); })
        .Bind(InterstitialAdType::AtFail, "is-at-fail", [this] { return _dvr.IsAtFail(); })
        .Bind(InterstitialAdType::BeforeFight, "is-before-fight",
              [this] { return _dvr.IsBeforeFight(); })
        .Bind(InterstitialAdType::AfterFight, "is-after-fight",
              [this] { return _dvr.IsAfterFight(); });

    // The composite shares ownership of the rewarded wrapper, so disposing it also disposes the
    // wrapper along with the two subscriptions below.
    _composite.Add(_rewarded);
    // A closed rewarded advert delays the next interstitial too. The duration is read at the
    // moment of closing.
    const auto pause = [this] {
        _interstitial->UpdateTimer(static_cast<float>(_dvr.InterstitialTimer()));
    };
    Engine::AddTo(_rewarded->OnClosed().Subscribe(pause), _composite);
    Engine::AddTo(_interstitial->OnClosed().Subscribe(pause), _composite);
}

AdService::~AdService() = default;

void AdService::Dispose() {
    _composite.Dispose();
}

void AdService::ShowIntersitial(InterstitialAdType type) {
    ++_interstitialRequests[static_cast<std::size_t>(type)];
    if (!ConsoleDebugService::IsAdEnable) return;
    _interstitialRequester->Show(type);
}

void AdService::ShowRewarded(RewardedAdType type, std::function<void()> onReward,
                             std::function<void()> onAbort, std::function<void()> onClosed) {
    if (!ConsoleDebugService::IsAdEnable) {
        // The wrapper is bypassed here, so OnRewardedVideoRewarded emits nothing for a reward
        // granted this way.
        if (onReward) onReward();
        if (onClosed) onClosed();
        return;
    }
    _rewarded->Show(std::string(ToString(type)), std::move(onReward), std::move(onAbort),
                    std::move(onClosed));
}

void AdService::ShowBanner() {
    ++_bannerRequests;
    if (ConsoleDebugService::IsAdEnable) _banner->Show();
}

void AdService::HideBanner() {
    _banner->Hide();
}

const Engine::ReactiveProperty<bool>& AdService::IsRewardedAvailable() const {
    return _rewarded->IsAvailable();
}

Engine::Observable<std::string> AdService::OnRewardedVideoRewarded() const {
    return _rewarded->OnRewarded();
}

Engine::Observable<std::string> AdService::InterstitialShowing() const {
    return _interstitialRequester->Showing;
}

int AdService::InterstitialRequests(InterstitialAdType type) const {
    return _interstitialRequests[static_cast<std::size_t>(type)];
}

}  // namespace Zorbit
