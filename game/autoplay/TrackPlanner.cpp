/*
 * Picks the sideways offset a runner should make for, given the features ahead of him. Plan
 * gathers candidate offsets, holds them to the track and keeps the one Score rates highest. Score
 * adds up gains and costs per feature, using OffsetAt to work out where the runner will be on the
 * way, since he cannot change lanes at once. No state is kept between calls; the previous choice
 * comes in as an argument.
 */
#include "game/autoplay/TrackPlanner.h"

#include <algorithm>
#include <cmath>

namespace Zorbit {

namespace {

constexpr float kFadePerMetre = 0.1f;
constexpr float kMoveCost = 0.05f;
constexpr float kMiddleCost = 0.01f;
constexpr float kEdgeMargin = 0.01f;

// Halves a gain 10 m ahead and leaves it whole at 0 m or behind, so near things count for more.
float Fade(float ahead) {
    return 1.0f / (1.0f + std::max(ahead, 0.0f) * kFadePerMetre);
}

}  // namespace

float TrackPlanner::OffsetAt(float offset, float candidate, float distance,
                             const TrackPlannerTuning& tuning) {
    if (distance <= 0.0f) return offset;
    // The sideways reach follows from the time needed to cover the distance. At 6 m/s forward and
    // 12 across, 1 m ahead allows 2 m: from 0 towards 3 the runner is at 2, and by 2 m ahead he
    // has arrived at 3.
    const float time = distance / std::max(tuning.forwardSpeed, 0.01f);
    const float step = tuning.lateralSpeed * time;
    const float gap = candidate - offset;
    if (std::abs(gap) <= step) return candidate;
    return offset + std::copysign(step, gap);
}

float TrackPlanner::Score(const std::vector<TrackFeature>& features, float offset, float candidate,
                          const TrackPlannerTuning& tuning) {
    const float body = tuning.runnerRadius + tuning.clearance;
    // Small costs that settle near ties in favour of moving less and staying near the middle.
    float score = -kMoveCost * std::abs(candidate - offset) - kMiddleCost * std::abs(candidate);
    for (const TrackFeature& f : features) {
        const float centre = (f.left + f.right) * 0.5f;
        const float half = (f.right - f.left) * 0.5f;
        switch (f.kind) {
            case TrackFeature::Kind::Hazard: {
                // The body is alongside the hazard while the runner covers this stretch.
                const float from = std::max(f.ahead - tuning.runnerRadius, 0.0f);
                const float to = f.aheadEnd + tuning.runnerRadius;
                // The runner's body is already past this hazard.
                if (to < 0.0f) break;
                const float a = OffsetAt(offset, candidate, from, tuning);
                const float b = OffsetAt(offset, candidate, to, tuning);
                const float lo = std::min(a, b) - body;
                const float hi = std::max(a, b) + body;
                // The move goes one way only, so the two end offsets widened by the body cover all
                // of the stretch. The cost is twice kHazardCost for a hazard at hand, 1.5 times at
                // 1 m, and nears one times far off.
                if (hi > f.left && lo < f.right)
                    score -= kHazardCost * (1.0f + 1.0f / (1.0f + from));
                break;
            }
            case TrackFeature::Kind::Gate: {
                const float at = OffsetAt(offset, candidate, f.ahead, tuning);
                if (at >= f.left && at <= f.right) score += f.value * Fade(f.ahead);
                break;
            }
            case TrackFeature::Kind::Target: {
                // The jet widens with distance: 10 m at a slope of 0.1 plus a half width of 0.5
                // reaches 1.5 m. The gain falls evenly to zero at that edge, so a miss of 0.75
                // earns half.
                const float reach = std::max(f.ahead, 1.0f) * std::tan(tuning.jetHalfAngle) + half;
                const float miss = std::abs(candidate - centre);
                if (miss < reach) score += f.value * Fade(f.ahead) * (1.0f - miss / reach);
                break;
            }
            case TrackFeature::Kind::Coin: {
                const float at = OffsetAt(offset, candidate, f.ahead, tuning);
                // Well inside, not grazing: the pick-up must not hang on the last centimetre.
                if (std::abs(at - centre) < tuning.runnerRadius * 0.5f + half) {
                    score += f.value * Fade(f.ahead);
                }
                break;
            }
        }
    }
    return score;
}

float TrackPlanner::Plan(const std::vector<TrackFeature>& features, float offset,
                         const TrackPlannerTuning& tuning, std::optional<float> kept) {
    const float width = std::max(tuning.width, 0.0f);
    // At least two, because the grid spacing divides by count - 1.
    const int count = std::max(tuning.candidates, 2);
    // The grid, and the offsets where a lane's edge lies: just clear of each hazard's side (a gap
    // no wider than the body plus its clearance lies between grid points) and behind the middle
    // of everything worth having.
    std::vector<float> candidates;
    candidates.reserve(static_cast<std::size_t>(count) + features.size() * 2);
    for (int i = 0; i < count; ++i) {
        candidates.push_back(-width +
                             2.0f * width * static_cast<float>(i) / static_cast<float>(count - 1));
    }
    const float body = tuning.runnerRadius + tuning.clearance + kEdgeMargin;
    for (const TrackFeature& f : features) {
        if (f.kind == TrackFeature::Kind::Hazard) {
            // The extra edge margin keeps rounding from making the body touch the hazard in
            // Score's overlap test.
            candidates.push_back(f.left - body);
            candidates.push_back(f.right + body);
        } else {
            candidates.push_back((f.left + f.right) * 0.5f);
        }
    }
    if (kept) candidates.push_back(*kept);
    auto scored = [&](float candidate) {
        const float score = Score(features, offset, candidate, tuning);
        // The bonus covers 0.25 m around the old target, as the candidates shift a little from
        // frame to frame.
        return kept && std::abs(candidate - *kept) < 0.25f ? score + kKeepBonus : score;
    };
    // Staying put is the choice to beat, so there is a result even without features.
    float best = std::clamp(offset, -width, width);
    float bestScore = scored(best);
    for (float raw : candidates) {
        // Spots beside a hazard at the track's edge may lie outside; they are pulled back to the
        // border and scored there.
        const float candidate = std::clamp(raw, -width, width);
        const float score = scored(candidate);
        const bool nearer = std::abs(candidate - offset) < std::abs(best - offset);
        // Scores within 0.0001 count as equal, and the candidate closer to the present offset
        // wins.
        if (score > bestScore + 1e-4f || (score > bestScore - 1e-4f && nearer)) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace Zorbit
