/*
 * Runs the close combat of one head, one decision per frame. A stun takes the whole frame;
 * otherwise the fight service names the target, and the distance to it decides between a blow and
 * a step. The attack pose starts in the constructor and ends in StopFight, so both calls are
 * needed.
 */
#include "game/levelend/HeadMeleeFightStrategy.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/heads/HeadConfig.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FightVectors.h"

namespace Zorbit {

using FightVectors::Level;
using FightVectors::Normalized;

HeadMeleeFightStrategy::HeadMeleeFightStrategy(Head& current, FightService& fightService,
                                               const HeadConfig& config, HeadEvolveSet* evolveSet)
    : HeadFightStrategyBase(current, fightService, config, evolveSet) {
    if (_evolveSet) _evolveSet->PlayAttack();
}

void HeadMeleeFightStrategy::Process() {
    if (IsStunned) {
        KnockBackStep();
        return;
    }
    Head* target = _fightService.GetTargetFor(_current);
    if (!target) return;
    const glm::vec3 targetPosition = target->GetTransform().Position();
    TurnTowards(targetPosition);

    Engine::Transform& transform = _current.GetTransform();
    const glm::vec3 position = transform.Position();
    // Radii of 0.5 and 0.7 make contact at a ground distance of 1.2 or less; height does not
    // count.
    if (glm::length(Level(targetPosition - position)) <= _current.Radius() + target->Radius()) {
        _fightService.AttackMelee(_current, *target);
        return;
    }
    // A player head still faces its opponent while it walks to the steering point.
    const glm::vec3 goal = _current.IsPlayerHead() ? _fightService.DesiredPoint : targetPosition;
    glm::vec3 direction = Normalized(Level(goal - position));
    // Normalising again lets avoidance change the heading without changing the walking speed.
    direction = Normalized(direction + _fightService.AvoidDirection(_current));
    transform.SetPosition(_fightService.ClampPosition(
        position + direction * _config.FightMoveSpeed * Engine::Time::DeltaTime()));
}

void HeadMeleeFightStrategy::StopFight() {
    if (_evolveSet) _evolveSet->StopAttack();
}

}  // namespace Zorbit
