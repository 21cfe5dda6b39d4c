#pragma once
// HeadFighter: the fighting part of a head. The head makes it at start-up; when the head enters
// its fight state the fighter picks its strategy (Init), then processes one step of it every
// frame of the fight and stops it when the head dies.
//
// Contract:
// - Init(isRanged): a HeadRangeFightStrategy when isRanged (the head's IsRanged), else a
//   HeadMeleeFightStrategy (whose hands take the attack pose at once). A head fights at most
//   once per level; a second Init starts afresh.
// - Before Init there is no strategy: Punch, ProcessFight and StopFight do nothing, IsStunned()
//   is false and the force zero.
// - IsStunned(), StunnedForce() report the strategy's knock-back; PunchPosition() = the head's
//   world position + that force (where a head killed by a hit is thrown to).
// The head's state machine still calls the fighter by Initialize, Process and Stop: the same
// three operations.

#include <memory>

#include <glm/vec3.hpp>

namespace Zorbit {

class FightService;
class Head;
class HeadEvolveSet;
class HeadFightStrategyBase;
struct HeadConfig;

class HeadFighter {
public:
    // `evolveSet` may be null (a head without hands).
    HeadFighter(Head& current, FightService& fightService, const HeadConfig& config,
                HeadEvolveSet* evolveSet);
    ~HeadFighter();

    void Init(bool isRanged);
    void Punch(const glm::vec3& direction);
    void ProcessFight();
    void StopFight();

    void Initialize(bool isRanged) { Init(isRanged); }
    void Process() { ProcessFight(); }
    void Stop() { StopFight(); }

    bool IsStunned() const;
    glm::vec3 StunnedForce() const;
    glm::vec3 PunchPosition() const;
    // The strategy chosen by Init; null before.
    const HeadFightStrategyBase* Strategy() const { return _strategy.get(); }

private:
    std::unique_ptr<HeadFightStrategyBase> _strategy;
    Head& _current;
    FightService& _fightService;
    const HeadConfig& _config;
    HeadEvolveSet* _evolveSet;
};

}  // namespace Zorbit
