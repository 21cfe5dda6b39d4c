#pragma once
// TrackPlanner: picks the sideways offset the runner should make for, from what lies ahead of
// him on the track, described as TrackFeatures in track space (distance ahead along the track,
// sideways offset from its middle). It knows nothing of the scene: TrackSurvey reads the scene
// into features.
//
// Contract:
// - Candidates are `candidates` evenly spaced offsets from -width to +width, the current offset,
//   the offsets just clear of either side of each hazard (so a gap barely wider than the body is
//   found between grid points) and the middles of the other features, all within -width..+width.
//   Each is scored and the best wins; ties go to the one nearer the current offset.
// - The runner reaches a candidate by moving straight across at `lateralSpeed` while running at
//   `forwardSpeed`. A candidate whose way there, or whose lane after it, brings the runner's
//   body (half width `runnerRadius` + `clearance`) alongside a Hazard costs kHazardCost, more the
//   nearer the hazard: a lane that touches nothing always beats one that touches something, and
//   between two that touch, the one that touches later wins (there is more time to wash it).
// - A Gate pays its value (negative for a bad gate) to candidates whose body centre lies within
//   it; a Target pays its value, most when the candidate is straight behind it and nothing once
//   it is outside the jet's fan there; a Coin pays its value when the body's middle half overlaps
//   it. Gains fade with distance ahead, so near things win over far ones.
// - A small cost for moving and for leaving the middle keeps the runner steady when nothing
//   matters.

#include <optional>
#include <vector>

namespace Zorbit {

struct TrackFeature {
    enum class Kind { Hazard, Gate, Target, Coin };

    Kind kind = Kind::Hazard;
    float ahead = 0.0f;     // along-track distance from the runner to its near edge (m)
    float aheadEnd = 0.0f;  // ... to its far edge
    float left = 0.0f;      // sideways extent, in track offsets (m)
    float right = 0.0f;
    float value = 0.0f;  // Gate, Target, Coin: what passing it (or spraying it) is worth
};

struct TrackPlannerTuning {
    float width = 3.0f;  // the track's half width: offsets run from -width to +width
    float runnerRadius = 0.45f;
    float clearance = 0.15f;
    float forwardSpeed = 8.0f;   // m/s
    float lateralSpeed = 12.0f;  // m/s, how fast the bot slides its finger across
    float jetHalfAngle = 0.2f;   // radians: half the fan's opening
    int candidates = 41;
};

class TrackPlanner {
public:
    static constexpr float kHazardCost = 1000.0f;

    // Kept over a merely as good lane: a bot that changes its mind every frame sprays no segment
    // of a wall long enough to wash it.
    static constexpr float kKeepBonus = 6.0f;

    // The offset to make for from `offset`. `kept`, when given, is the offset chosen last time:
    // a candidate within a quarter metre of it scores kKeepBonus more.
    static float Plan(const std::vector<TrackFeature>& features, float offset,
                      const TrackPlannerTuning& tuning, std::optional<float> kept = std::nullopt);
    // The score of one candidate (exposed so the rules can be checked one by one).
    static float Score(const std::vector<TrackFeature>& features, float offset, float candidate,
                       const TrackPlannerTuning& tuning);
    // Where the runner is sideways when he has run `distance` ahead on his way to `candidate`.
    static float OffsetAt(float offset, float candidate, float distance,
                          const TrackPlannerTuning& tuning);
};

}  // namespace Zorbit
