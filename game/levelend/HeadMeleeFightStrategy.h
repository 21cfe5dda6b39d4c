#pragma once
// HeadMeleeFightStrategy: walk, collide, trade blows. The hands take their attack pose when the
// strategy is made and keep it until StopFight.
//
// Step (Process), when not stunned (a stunned frame is the knock-back alone):
// - no living opponent: nothing, not even a turn;
// - turn towards the nearest opponent; within the two heads' radii of it (ground distance),
//   resolve the contact (FightService::AttackMelee) and stay;
// - else walk at FightMoveSpeed: an enemy towards its target, a player head towards the
//   steering point (FightService::DesiredPoint), the direction bent by the avoidance of its own
//   side, then clamped to the arena border.

#include "game/levelend/HeadFightStrategyBase.h"

namespace Zorbit {

class HeadMeleeFightStrategy final : public HeadFightStrategyBase {
public:
    HeadMeleeFightStrategy(Head& current, FightService& fightService, const HeadConfig& config,
                           HeadEvolveSet* evolveSet);

    void Process() override;
    void StopFight() override;
};

}  // namespace Zorbit
