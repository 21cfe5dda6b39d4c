#include "game/services/AdService.h"

namespace Zorbit {

AdService::AdService(AdServiceConfig& config, DVRWrapper& dvr, GameStorage& gameStorage)
    : _config(config), _dvr(dvr), _gameStorage(gameStorage) {}

void AdService::Dispose() {}

void AdService::ShowBanner() {
    ++_bannerRequests;
}

void AdService::ShowIntersitial(InterstitialAdType type) {
    ++_interstitialRequests[static_cast<std::size_t>(type)];
}

int AdService::InterstitialRequests(InterstitialAdType type) const {
    return _interstitialRequests[static_cast<std::size_t>(type)];
}

}  // namespace Zorbit
