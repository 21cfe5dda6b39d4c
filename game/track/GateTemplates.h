#pragma once
// GateTemplates: the gates a level places: one gate, or a pair side by side of which the
// runner takes one.
//
// A gate stands on its origin facing +z (the runner comes from -z): two posts and a top bar,
// a translucent plane between them (blue for a positive gate, red for a negative one), a big
// label and, on a boost gate, the currency's icon above it (a water gate's drop tinted with its
// first jet colour); the best gate of a pair glows.
// An evolve gate has a green (or, negative, red) field, its label ("+1 Evolve") and three
// arrows that jump when it is used. The gate's object carries the Gate, its view and its
// trigger volume (a box trigger filling the frame, on kGateLayer), which the runner's trigger
// body meets.
//
// Contract:
// - GateTemplate(gate, width, assets): one gate `width` wide. A boost view whose dictionary
//   (assets.Boost) lacks the gate's currency, a width that is not positive, or assets without
//   looks throw std::invalid_argument: such a gate is never built.
// - GatePairTemplate(left, right, trackWidth, assets): a root with ComposeGates and two gates
//   each trackWidth wide, centred at -trackWidth/2 ("Left") and +trackWidth/2 ("Right"), so
//   together they fill the runner's lane (trackWidth is Track::Width, half the lane).
// - SpawnGate / SpawnGatePair put one under the level's "LevelGates" at `pose`, sized by the
//   level's start track (a single gate is as wide as one gate of a pair).
// - The templates keep the assets alive.

#include <memory>

#include "engine/core/Template.h"
#include "game/level/LevelTemplateBuilder.h"
#include "game/track/Gate.h"

namespace Engine {
class GameObject;
}

namespace Zorbit {

struct GateViewAssets;

// The layer of the gates' trigger volumes: the shoot line's rays should leave it out so the jet
// reaches what stands behind a gate.
inline constexpr int kGateLayer = 2;

enum class GateViewKind { Boost, Money, Evolve };

struct GateDescription {
    GateViewKind View = GateViewKind::Boost;
    Gate::Data Data;

    // A gate without jet colours.
    static GateDescription Of(GateViewKind view, Gate::Currency currency, float value,
                              bool isBest = false);
};

Engine::Template GateTemplate(const GateDescription& gate, float width,
                              std::shared_ptr<const GateViewAssets> assets);
Engine::Template GatePairTemplate(const GateDescription& left, const GateDescription& right,
                                  float trackWidth, std::shared_ptr<const GateViewAssets> assets);

Engine::GameObject& SpawnGate(const LevelSite& site, const PlacedObjectPose& pose,
                              const GateDescription& gate,
                              const std::shared_ptr<const GateViewAssets>& assets);
Engine::GameObject& SpawnGatePair(const LevelSite& site, const PlacedObjectPose& pose,
                                  const GateDescription& left, const GateDescription& right,
                                  const std::shared_ptr<const GateViewAssets>& assets);

}  // namespace Zorbit
