/*
 * Moves and turns a fighting head for the strategies derived from it. Punch sets the flag and the
 * force, and a stunned frame of the derived Process goes to KnockBackStep, which wears the force
 * down and clears the flag. Other frames can use TurnTowards.
 */
#include "game/levelend/HeadFightStrategyBase.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/HeadPresenter.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FightVectors.h"

namespace Zorbit {

HeadFightStrategyBase::HeadFightStrategyBase(Head& current, FightService& fightService,
                                             const HeadConfig& config, HeadEvolveSet* evolveSet)
    : _current(current), _fightService(fightService), _config(config), _evolveSet(evolveSet) {}

void HeadFightStrategyBase::Punch(const glm::vec3& direction) {
    IsStunned = true;
    if (Zorbit::HeadPresenter* presenter = _current.HeadPresenter()) presenter->PlayStunned();
    // A punch during a knock-back replaces the running force; the two do not add up.
    StunnedForce =
        FightVectors::Normalized(FightVectors::Level(direction)) * _config.StunnedForcePower;
}

void HeadFightStrategyBase::KnockBackStep() {
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& transform = _current.GetTransform();
    transform.SetPosition(_fightService.ClampPosition(transform.Position() + StunnedForce * dt));
    const float speed = glm::length(StunnedForce);
    // With a power of 10, a factor of 2 and frames of 0.1 s the speed loses 2 per frame, so the
    // stun lasts about five steps.
    const float left = speed - _config.StunnedForcePower * _config.StunnedForceFrictionFactor * dt;
    // A zero force leaves here too, before the division by its length below.
    if (left <= 0.0f) {
        IsStunned = false;
        return;
    }
    StunnedForce = StunnedForce / speed * left;
}

void HeadFightStrategyBase::TurnTowards(const glm::vec3& point) {
    Engine::Transform& transform = _current.GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 towards = FightVectors::Level(point - position);
    // A point straight above or below gives no level direction to look along.
    if (glm::length(towards) <= 0.0f) return;
    const glm::quat look = Engine::Quaternion::LookRotation(towards);
    transform.SetRotation(Engine::Quaternion::RotateTowards(
        transform.Rotation(), look, _config.FightRotationSpeed * Engine::Time::DeltaTime()));
}

}  // namespace Zorbit
