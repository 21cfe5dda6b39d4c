#pragma once
// FightService: runs a fight level end: prepares the arena, starts and watches the fight, moves
// the steering point with the joystick, and holds the fight rules the fighters use. The flow
// calls PrepareFight when the runner reaches the end of the track, StartFight when the
// preparation has played and FinishFight after FightFinished.
//
// Contract:
// - PrepareFight fires OnFightPrepared (crowd heads in Pursue enter FightPrepare at once), takes
//   the arena's border, and returns a sequence in which crowd head i jumps to landing point i,
//   all together; it is empty (complete on its first update) for an empty crowd. DesiredPoint
//   becomes the mean of the points (zero for an empty crowd). A head destroyed during its jump
//   is left alone by it.
// - StartFight fires OnFightStarted (every head waiting in FightPrepare enters its fight state
//   and registers), starts the joystick steering and runs the end test once, so a fight with no
//   enemy (true) or no crowd (false) is decided inside the call.
// - RegisterHead watches the head's hit points for the head's lifetime; when they first reach
//   zero the head leaves the fighters and the end test runs. The service subscribes before the
//   head does, so FightFinished fires before the head starts its death.
// - End test: every fighter left a player head, also none at all: FightFinished(true); else
//   every fighter left an enemy: FightFinished(false); else nothing. It may fire again for a
//   late hit after the fight was decided.
// - Steering, every frame of a fight: the stick's direction, turned from the main camera's
//   space into the ground plane (seen along +z without a camera), moves DesiredPoint at
//   FightTargetPointMoveSpeed whatever the stick's magnitude, then the border clamps it.
// - FinishFight forgets the border and the fighters and ends the steering; heads keep their
//   state (with no fighters they find no target and stand still).
// - Fighters destroyed with their level are dropped from every walk.
// The fight rules (GetTargetFor .. AttackRange) are described where they are declared.

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/di/ILifetime.h"
#include "engine/rx/IDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Sequence.h"

namespace Zorbit {

class FightArena;
class FightServiceConfig;
class Head;
class IArenaBorder;
class Joystick;
class PursueService;

class FightService : public Engine::IDisposableService {
public:
    // (player head, enemy head) for a melee contact; (shooter, target) for a projectile hit.
    using Hit = std::pair<Head*, Head*>;

    FightService(FightServiceConfig& config, PursueService& pursue);
    ~FightService() override;

    Engine::SequencePtr PrepareFight(FightArena& arena);
    void StartFight(Joystick& joystick);
    void FinishFight();
    void Dispose() override;

    // A head entering its fight state joins the fight.
    void RegisterHead(Head& head);
    void CheckFightIsFinihed();

    static glm::vec3 CalcualteCenterOf(const std::vector<glm::vec3>& points);
    // The current border's clamp; the position itself outside a fight or without a border.
    glm::vec3 ClampPosition(const glm::vec3& pos) const;

    // The nearest living fighter of the other side (squared distance, heights included; the
    // one registered first on a tie); null when none is left.
    Head* GetTargetFor(const Head& head) const;
    // Away from the head's own side: the mean of the ground offsets from every same-side
    // fighter within (both radii) x AvoidRadiusAddictiveFactor, normalised; zero when none is
    // that close (or the offsets cancel).
    glm::vec3 AvoidDirection(const Head& head) const;
    // A contact, always seen from the player's side P against the enemy E: nothing while either
    // is stunned; else E is hit by P's damage (only knocked back when P is ranged), then P by
    // E's damage unless E has just died; then FightMeleeHit(P, E).
    void AttackMelee(Head& current, Head& target);
    // A projectile of `current` reached `target`: the target takes the shooter's damage, knocked
    // away from the shooter; then FightRangeHit(current, target). No stun or health test.
    void AttackRange(Head& current, Head& target);

    // Every registered fighter still fighting, in registration order.
    std::vector<Head*> Fighters() const;

    Engine::Subject<Engine::Unit> OnFightStarted;
    Engine::Subject<Engine::Unit> OnFightPrepared;
    Engine::Subject<bool> FightFinished;
    Engine::Subject<Hit> FightMeleeHit;
    Engine::Subject<Hit> FightRangeHit;
    glm::vec3 DesiredPoint{0.0f};

private:
    struct Fighter {
        Head* head;
        Engine::AliveToken alive;
    };

    void Steer(const Joystick& joystick);
    void Remove(const Head& head);
    // The fighters of one side, in registration order (the target and avoid searches walk one
    // side every frame for every fighter, so they keep their own lists).
    const std::vector<Fighter>& Side(bool playerHeads) const {
        return playerHeads ? _playerFighters : _enemyFighters;
    }

    FightServiceConfig& _config;
    PursueService& _pursue;
    std::vector<Fighter> _fighters;
    std::vector<Fighter> _playerFighters;
    std::vector<Fighter> _enemyFighters;
    Engine::Disposable _joystickDisposable;
    IArenaBorder* _arenaBorder = nullptr;
    Engine::AliveToken _arenaAlive;
};

}  // namespace Zorbit
