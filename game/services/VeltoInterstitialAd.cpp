/*
 * Guards the kit's interstitial with a pause timer. TryShow does not start the pause itself; that
 * happens through UpdateTimer.
 */
#include "game/services/VeltoInterstitialAd.h"

#include "game/services/KitEventStream.h"
#include "platform/publisher/IPublisherKit.h"

namespace Zorbit {

VeltoInterstitialAd::VeltoInterstitialAd(Platform::IPublisherKit* kit) : _kit(kit) {
    if (_kit) _onClosed = KitEventStream(_kit->OnInterstitialClosed);
}

bool VeltoInterstitialAd::IsAvailable() const {
    return _kit && _kit->IsInterstitialAvailable();
}

bool VeltoInterstitialAd::TryShow(const std::string& placementName) {
    // IsAvailable is false for a null kit, so _kit can be used below without another check.
    if (!_timer.IsGone() || !IsAvailable()) return false;
    _kit->ShowInterstitial(placementName);
    return true;
}

void VeltoInterstitialAd::UpdateTimer(float duration) {
    _timer.StartOrMax(duration);
}

}  // namespace Zorbit
