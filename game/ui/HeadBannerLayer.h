#pragma once
// HeadBannerLayer: the full-screen layer of the main canvas on which the banners over heads are
// drawn, under the HUD and the screens. It only marks that object, so a head's banner container
// finds where to put its banners; the banners place themselves (FloatingBanner).

#include "engine/core/Component.h"

namespace Zorbit {

class MainCanvas;

class HeadBannerLayer : public Engine::Component {
public:
    // The layer of `canvas`, inactive ones included; null when the canvas has none.
    static HeadBannerLayer* Of(const MainCanvas& canvas);
};

}  // namespace Zorbit
