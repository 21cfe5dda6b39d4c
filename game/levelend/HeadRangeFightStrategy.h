#pragma once
// HeadRangeFightStrategy: stand, turn, shoot. A ranged head never walks; it moves only when
// knocked back.
//
// Step (Process), when not stunned (a stunned frame is the knock-back alone):
// - no living opponent: nothing;
// - turn towards the nearest opponent; once the game time reaches the next shot's time (0 at
//   first, so the first shot leaves in the first step) the current hands swing once and fire a
//   projectile at that opponent, whose landing resolves FightService::AttackRange for the
//   shooter and the opponent chosen now; the next shot is due RechargeTime seconds later.
// - Without hands the head turns but cannot shoot. A landing after either head was destroyed
//   resolves nothing.

#include "game/levelend/HeadFightStrategyBase.h"

namespace Zorbit {

class HeadRangeFightStrategy final : public HeadFightStrategyBase {
public:
    HeadRangeFightStrategy(Head& current, FightService& fightService, const HeadConfig& config,
                           HeadEvolveSet* evolveSet);

    void Process() override;
    void StopFight() override {}

    float ShootTime() const { return _shootTime; }

private:
    float _shootTime = 0.0f;
};

}  // namespace Zorbit
