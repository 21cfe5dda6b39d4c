/*
 * Splits showing a banner into a load request and a later display, joined by the kit's
 * banner-loaded event and the showing flag.
 */
#include "game/services/VeltoBannerAd.h"

#include "platform/publisher/IPublisherKit.h"

namespace Zorbit {

VeltoBannerAd::VeltoBannerAd(Platform::IPublisherKit* kit) : _kit(kit) {
    if (!_kit) return;
    _loadedToken = _kit->OnBannerLoaded.Add([this](const Platform::AdInfo&) {
        // The flag is read when the load is reported, so a banner arriving after Hide is not
        // shown.
        if (_isShowing) _kit->ShowBanner();
    });
}

VeltoBannerAd::~VeltoBannerAd() {
    if (_kit) _kit->OnBannerLoaded.Remove(_loadedToken);
}

void VeltoBannerAd::Show() {
    if (_isShowing) return;
    if (_kit) _kit->LoadBanner(Platform::BannerSize::Standard, Platform::BannerPosition::Bottom);
    _isShowing = true;
}

void VeltoBannerAd::Hide() {
    if (!_isShowing) return;
    if (_kit) _kit->HideBanner();
    _isShowing = false;
}

}  // namespace Zorbit
