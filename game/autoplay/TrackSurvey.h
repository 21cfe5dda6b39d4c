#pragma once
// TrackSurvey: reads the level in the scene ahead of the runner into the planner's features:
// what may end the run (thirsty heads, standing sand-wall segments), which gate of a pair to
// take, what is worth spraying (thirsty heads, wall segments, coin flasks, sand towers) and the
// coins on the track. Everything is measured in the runner's track space.
//
// Contract:
// - Only objects active in the scene count: a head's trigger hidden (filled, in the crowd) or a
//   washed-away wall segment is nothing; a used or voided gate is nothing.
// - A thirsty head or a standing wall segment is a Hazard once it is nearer than
//   `commitDistance`, or earlier when the jet cannot fill or wash it before then (at one unit of
//   water per cooldown while it lies within the jet's reach). Both are also Targets while they
//   stand within `lookAhead`, so the runner sprays what he can.
// - Gates are valued by GateValue; a pair's better gate draws the runner, the worse one repels.
// - Objects more than `behind` metres behind the runner or beyond `lookAhead` are left out.

#include <vector>

#include "game/autoplay/TrackPlanner.h"
#include "game/track/Gate.h"

namespace Zorbit {

class CharacterAgent;
class Level;

struct TrackSurveyTuning {
    float lookAhead = 30.0f;
    float behind = 2.0f;
    float commitDistance = 2.5f;
    float gateWeight = 80.0f;
    float headWeight = 30.0f;
    float wallWeight = 40.0f;
    float flaskWeight = 15.0f;
    float coinWeight = 4.0f;
};

// What the jet is like now: the survey judges what it can fill in time.
struct JetReach {
    float distance = 8.0f;  // m
    float cooldown = 0.2f;  // s between shots
    float damage = 1.0f;    // water per shot
    float forwardSpeed = 8.0f;
};

class TrackSurvey {
public:
    static std::vector<TrackFeature> Read(Level& level, const CharacterAgent& agent,
                                          const JetReach& jet, const TrackSurveyTuning& tuning);
    // How good passing a gate is: positive for a good gate, negative for a bad one; of a pair
    // the better one is worth more (boosts by their size, evolve by its steps, clean water
    // against dirty).
    static float GateValue(const Gate::Data& data);
    // Whether `needed` units of water can be sprayed into something `ahead` metres away before
    // it comes nearer than `commitDistance`.
    static bool CanFill(float needed, float ahead, const JetReach& jet, float commitDistance);
};

}  // namespace Zorbit
