#pragma once
// VeltoBannerAd: the banner advert on the publisher kit, a standard-size strip at the bottom of
// the screen.
//
// Contract:
// - Show(): the first call asks the kit to load a banner (standard size, bottom, no background)
//   and marks it showing; later calls while showing do nothing, so the banner is loaded once.
// - Whenever the kit reports a banner loaded while it is showing, the kit is asked to show it.
// - Hide(): while showing, asks the kit to hide it and marks it not showing.
// - Without a kit (null) only IsShowing changes.
// The kit must outlive the wrapper; the wrapper's handler leaves the kit when it is destroyed.

#include "game/services/IBannerAd.h"
#include "platform/publisher/KitEvent.h"

namespace Platform {
class IPublisherKit;
}

namespace Zorbit {

class VeltoBannerAd final : public IBannerAd {
public:
    explicit VeltoBannerAd(Platform::IPublisherKit* kit);
    ~VeltoBannerAd() override;
    VeltoBannerAd(const VeltoBannerAd&) = delete;
    VeltoBannerAd& operator=(const VeltoBannerAd&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShowing() const { return _isShowing; }

private:
    Platform::IPublisherKit* _kit;
    bool _isShowing = false;
    Platform::KitEvent<>::Token _loadedToken = 0;
};

}  // namespace Zorbit
