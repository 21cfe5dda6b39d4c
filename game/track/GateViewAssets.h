#pragma once
// GateViewAssets: what every gate's look is made from: the boost view's dictionary (a name
// and an icon per currency, from the designers' files), the font of the labels, and the
// meshes and materials that all gates share (made once, by MakeGateViewAssets).
//
// Contract:
// - Templates made from the assets keep them alive (shared_ptr), so the assets may be dropped
//   by whoever loaded them.
// - Without a font the labels still carry their text and draw nothing.

#include <map>
#include <memory>

#include "game/track/BoostGateView.h"
#include "game/track/Gate.h"

namespace Engine {
class Font;
}

namespace Zorbit {

struct GateLooks;

struct GateViewAssets {
    std::map<Gate::Currency, BoostGateView::BoostData> Boost;
    std::shared_ptr<const Engine::Font> Font;
    // Never null in assets made by MakeGateViewAssets.
    std::shared_ptr<const GateLooks> Looks;
};

GateViewAssets MakeGateViewAssets(std::map<Gate::Currency, BoostGateView::BoostData> boost,
                                  std::shared_ptr<const Engine::Font> font);

}  // namespace Zorbit
