#pragma once
// AdService: the game's adverts on the publisher kit: the banner, interstitials at the flow's
// moments and rewarded adverts.
//
// The banner, interstitial and rewarded wrappers with their rules arrive with the adverts; until
// then nothing is shown and the requests are only counted by kind.

#include <array>
#include <cstddef>
#include "engine/di/ILifetime.h"

#include "game/services/InterstitialAdType.h"

namespace Zorbit {

class AdServiceConfig;
class DVRWrapper;
class GameStorage;

class AdService : public Engine::IDisposableService {
public:
    AdService(AdServiceConfig& config, DVRWrapper& dvr, GameStorage& gameStorage);
    void Dispose() override;
    void ShowBanner();
    void ShowIntersitial(InterstitialAdType type);

    int BannerRequests() const { return _bannerRequests; }
    int InterstitialRequests(InterstitialAdType type) const;

private:
    AdServiceConfig& _config;
    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
    int _bannerRequests = 0;
    std::array<int, 3> _interstitialRequests{};
};

}  // namespace Zorbit
