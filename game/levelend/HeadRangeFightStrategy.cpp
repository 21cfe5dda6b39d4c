/*
 * Runs the shooting of one head: a stun takes the whole frame, otherwise it turns to its target
 * and fires once the recharge is over. The hit is resolved later, through a callback the
 * projectile carries.
 */
#include "game/levelend/HeadRangeFightStrategy.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadHands.h"
#include "game/levelend/FightService.h"

namespace Zorbit {

HeadRangeFightStrategy::HeadRangeFightStrategy(Head& current, FightService& fightService,
                                               const HeadConfig& config, HeadEvolveSet* evolveSet)
    : HeadFightStrategyBase(current, fightService, config, evolveSet) {}

void HeadRangeFightStrategy::Process() {
    if (IsStunned) {
        KnockBackStep();
        return;
    }
    Head* target = _fightService.GetTargetFor(_current);
    if (!target) return;
    TurnTowards(target->GetTransform().Position());

    const float now = Engine::Time::GetTime();
    HeadHands* hands = _evolveSet ? _evolveSet->CurrentHeadHand() : nullptr;
    // Hands exist only when the evolve set does, so the set needs no check of its own below.
    if (now < _shootTime || !hands) return;
    _evolveSet->PlayAttackTrigger();
    Head* shooter = &_current;
    FightService* fight = &_fightService;
    // The callback may outlive both heads, so it tests these tokens before it uses the raw shooter
    // pointer.
    const Engine::AliveToken shooterAlive = _current.GetAliveToken();
    const Engine::AliveToken targetAlive = target->GetAliveToken();
    hands->SpawnProjectile(*target, [fight, shooter, shooterAlive, targetAlive](Head& hit) {
        if (shooterAlive && targetAlive) fight->AttackRange(*shooter, hit);
    });
    // A shot at 3.0 s with a recharge of 1.5 s allows the next at 4.5 s; a stun does not stop this
    // clock.
    _shootTime = now + hands->RechargeTime();
}

}  // namespace Zorbit
