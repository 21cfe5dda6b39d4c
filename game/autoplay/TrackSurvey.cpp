/*
 * Turns the colliders under the level's root into planner features by projecting them onto the
 * runner's spline. Read builds one TrackFrame from the agent's track and progress, then goes
 * through heads, walls, gates, coins, flasks and towers, each with its own test for what still
 * counts. Two lambdas do the shared work: `add` measures a collider and drops it when out of
 * range, and `standing` goes through `add`, then asks CanFill whether the same thing must also be
 * a Hazard. Nothing is kept between calls.
 */
#include "game/autoplay/TrackSurvey.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/spline/SplinePath.h"
#include "game/character/CharacterAgent.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTrigger.h"
#include "game/level/Level.h"
#include "game/level/Track.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/CoinFlask.h"
#include "game/track/SandTower.h"
#include "game/track/SandWall.h"
#include "game/track/SandWallTrigger.h"

namespace Zorbit {

namespace {

constexpr float kFillMargin = 1.3f;  // rays miss now and then: ask for more time than needed
constexpr float kBoostScale = 10.0f;

// How far a shape reaches along a unit direction from its centre.
float HalfLength(const Engine::CollisionShape& shape, const glm::vec3& direction) {
    return std::visit(
        [&direction](const auto& s) -> float {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Engine::SphereShape>) {
                return s.radius;
            } else if constexpr (std::is_same_v<S, Engine::BoxShape>) {
                float half = 0.0f;
                for (int i = 0; i < 3; ++i) {
                    // Each axis adds its half extent scaled by how far it points along the
                    // direction, so a turned box reaches further: half extents 1 and 2 at 45
                    // degrees give 0.71 + 1.41 = 2.12.
                    half += std::abs(glm::dot(s.axes[i], direction)) * s.halfExtents[i];
                }
                return half;
            } else {
                // The remaining shape is a segment from a to b with a radius: half the segment's
                // reach along the direction, plus the round end.
                return std::abs(glm::dot(s.b - s.a, direction)) * 0.5f + s.radius;
            }
        },
        shape);
}

// Places colliders in the runner's track space.
class TrackFrame {
public:
    // The runner's percent is read once here, so a frame is good only for the moment it was made;
    // it also refers to the track's spline and must not outlive it.
    TrackFrame(const Track& track, const CharacterAgent& agent)
        : _spline(track.Spline()), _runnerPercent(agent.Percent().Value()) {}

    bool Place(const Engine::Collider& collider, TrackFeature& f) const {
        const Engine::CollisionShape& shape = collider.WorldShape();
        const glm::vec3 centre = Engine::ShapeCenter(shape);
        const float percent = _spline.Project(centre);
        const Engine::SplineSample sample = _spline.Sample(percent);
        const glm::vec3 fromMiddle = centre - sample.position;
        // The gap in percent becomes metres through the spline's length: 0.5 against the runner's
        // 0.4 on a 100 m track is 10 m. The dot product adds whatever part of the centre's offset
        // from the sample still runs along the track.
        const float ahead =
            (percent - _runnerPercent) * _spline.Length() + glm::dot(fromMiddle, sample.forward);
        const float side = glm::dot(fromMiddle, sample.right);
        const float alongHalf = HalfLength(shape, sample.forward);
        const float sideHalf = HalfLength(shape, sample.right);
        f.ahead = ahead - alongHalf;
        f.aheadEnd = ahead + alongHalf;
        f.left = side - sideHalf;
        f.right = side + sideHalf;
        return true;
    }

private:
    const Engine::SplinePath& _spline;
    float _runnerPercent;
};

const Engine::Collider* ActiveCollider(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    const auto* collider = object.GetComponent<Engine::Collider>();
    if (!collider || !collider->IsEnabled()) return nullptr;
    return collider;
}

}  // namespace

bool TrackSurvey::CanFill(float needed, float ahead, const JetReach& jet, float commitDistance) {
    if (needed <= 0.0f) return true;
    const float window = std::min(ahead, jet.distance) - commitDistance;
    if (window <= 0.0f || jet.cooldown <= 0.0f) return false;
    const float shots = window / std::max(jet.forwardSpeed, 0.01f) / jet.cooldown;
    return shots * jet.damage >= needed * kFillMargin;
}

// The sign gives 1 or -1, being the best adds 0.5, and the size adds at most 0.5 either way
// because of the clamp. A positive best boost of 0.3 gives 1 + 0.5 + 0.1 * 3 = 1.8; a positive
// evolve of 1 that is not the best gives 1.1.
float TrackSurvey::GateValue(const Gate::Data& data) {
    if (data.Currency == Gate::Currency::ChangeWaterJet) return data.IsBest ? 1.0f : -1.0f;
    const bool boost = data.Currency != Gate::Currency::Evolve;
    float value = data.IsPositive() && data.Value != 0.0f ? 1.0f : -1.0f;
    if (data.Value == 0.0f) value = 0.0f;
    if (data.IsBest) value += 0.5f;
    value += 0.1f * std::clamp(data.Value * (boost ? kBoostScale : 1.0f), -5.0f, 5.0f);
    return value;
}

std::vector<TrackFeature> TrackSurvey::Read(Level& level, const CharacterAgent& agent,
                                            const JetReach& jet, const TrackSurveyTuning& tuning) {
    std::vector<TrackFeature> features;
    const Track* track = agent.CurrentTrack();
    // Without a track or with an empty spline there is no track space to measure in, so the list
    // comes back empty.
    if (!track || track->Spline().Length() <= 0.0f) return features;
    const TrackFrame frame(*track, agent);
    const Engine::GameObject& root = level.GetGameObject();

    // Adds the collider's feature when it lies within the survey's reach; false otherwise.
    auto add = [&](const Engine::Collider& collider, TrackFeature::Kind kind, float value,
                   TrackFeature* placed = nullptr) {
        TrackFeature f;
        f.kind = kind;
        f.value = value;
        frame.Place(collider, f);
        // The far edge decides behind the runner and the near edge ahead, so a long wall he is
        // still running beside stays in the list.
        if (f.aheadEnd < -tuning.behind || f.ahead > tuning.lookAhead) return false;
        features.push_back(f);
        if (placed) *placed = f;
        return true;
    };
    // A thing that stands in the way until enough water has gone into it.
    auto standing = [&](const Engine::Collider& collider, float needed, float weight) {
        TrackFeature f;
        if (!add(collider, TrackFeature::Kind::Target, weight, &f)) return;
        // The Hazard is a second entry beside the Target already added, so the planner is drawn to
        // spray the thing and warned off its lane at once. A near edge already behind the runner
        // is negative and so counts as too near.
        if (f.ahead < tuning.commitDistance ||
            !CanFill(needed, f.ahead, jet, tuning.commitDistance)) {
            f.kind = TrackFeature::Kind::Hazard;
            features.push_back(f);
        }
    };

    for (Head* head : root.GetComponentsInChildren<Head>()) {
        HeadTrigger* trigger = head->Trigger();
        if (!trigger) continue;
        const Engine::Collider* collider = ActiveCollider(trigger->GetGameObject());
        if (!collider) continue;
        standing(*collider, static_cast<float>(head->Thirst().Value().Value()), tuning.headWeight);
    }
    for (SandWall* wall : root.GetComponentsInChildren<SandWall>()) {
        const std::vector<SandWallTrigger*>& triggers = wall->Triggers();
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            const Engine::Collider* collider = ActiveCollider(triggers[i]->GetGameObject());
            if (!collider) continue;
            // Trigger i belongs to blend shape i of the wall's mesh, so the two orders must match.
            // Without a renderer the weight stays 0 and the segment counts as untouched.
            float weight = 0.0f;
            if (wall->_wallMeshRenderer) {
                weight = wall->_wallMeshRenderer->GetBlendShapeWeight(static_cast<int>(i));
            }
            const float perShot = std::max(wall->_damageMultiplier * jet.damage, 0.01f);
            // A weight at or past the threshold leaves nothing needed; CanFill then answers true
            // and the segment is a Hazard only within the commit distance.
            const float needed =
                std::max(wall->_triggerDeactivateTreshold - weight, 0.0f) / perShot;
            standing(*collider, needed, tuning.wallWeight);
        }
    }
    for (Gate* gate : root.GetComponentsInChildren<Gate>()) {
        if (!gate->IsActive()) continue;
        if (const Engine::Collider* collider = ActiveCollider(gate->GetGameObject())) {
            add(*collider, TrackFeature::Kind::Gate,
                GateValue(gate->CurrentData()) * tuning.gateWeight);
        }
    }
    for (Coin* coin : root.GetComponentsInChildren<Coin>()) {
        if (coin->IsFlying()) continue;
        if (const Engine::Collider* collider = ActiveCollider(coin->GetGameObject())) {
            add(*collider, TrackFeature::Kind::Coin, tuning.coinWeight);
        }
    }
    for (CoinFlask* flask : root.GetComponentsInChildren<CoinFlask>()) {
        if (flask->IsEmpty().Value()) continue;
        for (const Engine::Collider* collider :
             flask->GetGameObject().GetComponentsInChildren<Engine::Collider>()) {
            if (collider->IsEnabled()) {
                add(*collider, TrackFeature::Kind::Target, tuning.flaskWeight);
                // A flask counts once, by its first enabled collider, even when that one turns out
                // to lie out of reach.
                break;
            }
        }
    }
    for (SandTower* tower : root.GetComponentsInChildren<SandTower>()) {
        // A tower without a chest still counts; only an opened chest takes it off the list.
        if (tower->_chest && tower->_chest->IsOpen()) continue;
        for (const Engine::Collider* collider :
             tower->GetGameObject().GetComponentsInChildren<Engine::Collider>()) {
            if (collider->IsEnabled()) {
                add(*collider, TrackFeature::Kind::Target, tuning.flaskWeight);
                break;
            }
        }
    }
    return features;
}

}  // namespace Zorbit
