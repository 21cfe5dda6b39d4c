#pragma once
// IBannerAd: the strip advert at the bottom of the screen. Show and Hide are idempotent: a
// second Show loads nothing more, a Hide of a hidden banner does nothing.

namespace Zorbit {

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Zorbit
