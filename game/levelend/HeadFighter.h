#pragma once
// HeadFighter: the fighting part of a head. The head makes it at start-up, initialises it when
// it enters its fight state, lets it process every frame of the fight and stops it when it
// dies.
//
// What it does now is the knock-back alone: Punch(velocity) stuns the head and stores the
// velocity, levelled and scaled to StunnedForcePower, as a force; every Process while stunned
// moves the head by force x frame time and lets the force decay by StunnedForcePower x
// StunnedForceFrictionFactor per second; when it reaches zero the head is no longer stunned
// and the force keeps its last value. Walking, striking and shooting (the melee and ranged
// rules) and the clamp to the arena border arrive with the fight.
//
// Contract:
// - Before Initialize, Punch is ignored: IsStunned() is false and the force zero.
// - Initialize(isRanged) starts a fight with no knock-back; a melee fighter takes the hands'
//   attack pose at once and Stop() ends it; a ranged one changes no pose.
// - After Stop(), Process and Punch do nothing until the next Initialize.
// - PunchPosition() = the head's world position + the current force.

#include <glm/vec3.hpp>

namespace Zorbit {

class FightService;
class Head;
class HeadEvolveSet;
struct HeadConfig;

class HeadFighter {
public:
    // `evolveSet` may be null (a head without hands).
    HeadFighter(Head& current, FightService& fightService, const HeadConfig& config,
                HeadEvolveSet* evolveSet);

    void Initialize(bool isRanged);
    void Punch(const glm::vec3& velocity);
    void Process();
    void Stop();

    bool IsStunned() const { return _isStunned; }
    const glm::vec3& StunnedForce() const { return _stunnedForce; }
    glm::vec3 PunchPosition() const;
    bool IsRanged() const { return _isRanged; }

private:
    void KnockBackStep();

    Head& _current;
    FightService& _fightService;
    const HeadConfig& _config;
    HeadEvolveSet* _evolveSet;
    glm::vec3 _stunnedForce{0.0f};
    bool _isStunned = false;
    bool _isRanged = false;
    bool _fighting = false;
};

}  // namespace Zorbit
