#pragma once
// GateFiles: the gates in the designers' files.
//
// config/BoostGateView.json is the boost view's dictionary: per currency name an entry
//   {"BoostDistance": {"name": "Range", "icon": "range"}, ...}
// whose name the gate's label shows after its sign ("+Range") and whose icon is one of
// GateIcons::Names(). Every entry must be complete; currencies may be left out, but then no
// boost-view gate may carry them.
//
// A level file places gates as objects:
//   {"type": "Gate", "at": 0.4, "offset": [1.5, 0, 0],
//    "view": "boost" | "money" | "evolve",
//    "data": {"value": 0.2, "isBest": true, "currency": "BoostRate",
//             "jetColors": ["#59B8FF", "#C7EBFF"]}}
//   {"type": "GatePair", "at": 0.5, "left": {"view": ..., "data": ...}, "right": {...}}
// "value" (-100 .. 100) and "currency" (a Gate::Currency name) are required; "isBest" is false
// and "jetColors" empty when left out, and the jet takes at most two colours. A pair stands in
// the middle of the lane and fills it; a single gate is as wide as one gate of a pair.
//
// Contract:
// - LoadGateViewAssets reports every problem of the dictionary file and gives nothing when it
//   has one; the labels draw with `font` (null: they carry their text and draw nothing).
// - RegisterGateObjects registers "Gate" and "GatePair" (registering twice throws, as
//   PlacedObjectRegistry does). Their builders report every problem of an object's fields,
//   including a boost-view gate whose currency the dictionary lacks, and then build nothing.
//   The registered builders keep a copy of the assets.
// - RegisterGatesLeftOut registers the same two types for content whose dictionary is broken:
//   every gate is then left out of its level without a problem of its own, so one broken file
//   gives the lines of that file and not one more per gate placed anywhere.

#include <memory>
#include <optional>

#include "game/track/GateViewAssets.h"

namespace Engine {
class Font;
}

namespace Zorbit {

class ContentValidator;
class PlacedObjectRegistry;

inline constexpr const char* kBoostGateViewFile = "config/BoostGateView.json";

std::optional<GateViewAssets> LoadGateViewAssets(ContentValidator& validator,
                                                 std::shared_ptr<const Engine::Font> font);
void RegisterGateObjects(PlacedObjectRegistry& registry, const GateViewAssets& assets);
void RegisterGatesLeftOut(PlacedObjectRegistry& registry);

}  // namespace Zorbit
