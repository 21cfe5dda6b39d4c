/*
 * Bundles the caller's boost dictionary and font with the meshes and materials from MakeGateLooks
 * into one value.
 */
#include "game/track/GateViewAssets.h"

#include <utility>

#include "engine/render/Font.h"
#include "game/track/GateLooks.h"

namespace Zorbit {

GateViewAssets MakeGateViewAssets(std::map<Gate::Currency, BoostGateView::BoostData> boost,
                                  std::shared_ptr<const Engine::Font> font) {
    return {std::move(boost), std::move(font), MakeGateLooks()};
}

}  // namespace Zorbit
