/*
 * Looks the layer up afresh on each call by searching the canvas's object tree.
 */
#include "game/ui/HeadBannerLayer.h"

#include "engine/core/GameObject.h"
#include "game/core/MainCanvas.h"

namespace Zorbit {

HeadBannerLayer* HeadBannerLayer::Of(const MainCanvas& canvas) {
    return canvas.GetGameObject().GetComponentInChildren<HeadBannerLayer>(true);
}

}  // namespace Zorbit
