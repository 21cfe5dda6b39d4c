#pragma once
// HeadFightStrategyBase: what the melee and the ranged strategies share: the knock-back, the
// turn towards a target and the references a strategy works with.
//
// Contract:
// - Punch(direction): stunned at once, the head's stunned effect plays, and StunnedForce is the
//   direction levelled, normalised and scaled to StunnedForcePower (zero for a vertical or zero
//   direction: the stun then ends on the next step).
// - KnockBackStep(), the whole of a stunned frame: the head moves by StunnedForce x frame time
//   and is clamped to the arena border; the force's length falls by StunnedForcePower x
//   StunnedForceFrictionFactor x frame time; at zero or less the stun ends and the force keeps
//   its last value. So a knock-back ends within 1 / StunnedForceFrictionFactor seconds.
// - TurnTowards(point) turns the head about the vertical towards the point, by at most
//   FightRotationSpeed x frame time degrees.

#include <glm/vec3.hpp>

#include "game/levelend/IHeadFightStrategy.h"

namespace Zorbit {

class FightService;
class Head;
class HeadEvolveSet;
struct HeadConfig;

class HeadFightStrategyBase : public IHeadFightStrategy {
public:
    bool IsStunned = false;
    glm::vec3 StunnedForce{0.0f};

    void Punch(const glm::vec3& direction) override;

protected:
    // `evolveSet` may be null (a head without hands).
    HeadFightStrategyBase(Head& current, FightService& fightService, const HeadConfig& config,
                          HeadEvolveSet* evolveSet);

    void KnockBackStep();
    void TurnTowards(const glm::vec3& point);

    Head& _current;
    FightService& _fightService;
    const HeadConfig& _config;
    HeadEvolveSet* _evolveSet;
};

}  // namespace Zorbit
