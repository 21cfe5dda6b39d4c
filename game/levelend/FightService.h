#pragma once
// FightService: runs a fight level end: prepares the arena, starts and watches the fight and
// reports who won. The flow calls PrepareFight when the runner reaches the end of the track,
// StartFight when the preparation has played and FinishFight after FightFinished.
//
// Contract:
// - PrepareFight fires OnFightPrepared and returns the sequence of the crowd's jumps onto the
//   arena (empty, and complete on its first update, for an empty crowd); DesiredPoint is the
//   mean of the landing points (zero for an empty crowd).
// - StartFight fires OnFightStarted and then decides at once a fight that has nobody left on a
//   side: every remaining fighter a player head, also none at all, is a win (true).
// - FinishFight forgets the fighters and the joystick; FightFinished may fire again later only
//   for a late hit, which nobody receives any more.
// Fighters register as the heads enter their fight state; the heads, their fight rules and the
// joystick steering arrive with the fight itself, so for now every fight is decided at its start.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"

namespace Zorbit {

class FightArena;
class FightServiceConfig;
class Head;
class Joystick;
class PursueService;

class FightService {
public:
    FightService(FightServiceConfig& config, PursueService& pursue);

    Engine::SequencePtr PrepareFight(FightArena& arena);
    void StartFight(Joystick& joystick);
    void FinishFight();

    // A head entering its fight state joins the fight it belongs to.
    void RegisterHead(Head& head);

    static glm::vec3 CalcualteCenterOf(const std::vector<glm::vec3>& points);

    Engine::Subject<Engine::Unit> OnFightStarted;
    Engine::Subject<Engine::Unit> OnFightPrepared;
    Engine::Subject<bool> FightFinished;
    glm::vec3 DesiredPoint{0.0f};

private:
    void CheckFightIsFinihed();

    FightServiceConfig& _config;
    PursueService& _pursue;
    std::vector<Head*> _fighters;
    Joystick* _joystick = nullptr;
};

}  // namespace Zorbit
