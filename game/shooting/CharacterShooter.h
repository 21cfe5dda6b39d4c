#pragma once
// CharacterShooter: the runner's automatic water shooting along his shoot line, running from
// StartShoot to FinishShoot.
//
// Contract:
// - StartShoot(): the line's Shooting() becomes true and the shoot routine starts: one step at
//   once, then one step in every frame's update. A step adds the frame's scaled delta time to
//   an accumulator; when it reaches CurrentCooldown(), Shoot(CurrentCooldown()) fires and the
//   cooldown read after the shot is taken off. So there is at most one shot per frame, and time
//   left over (a long frame's backlog) carries into the next frames.
// - FinishShoot(): Shooting() becomes false and the routine stops; its accumulated time is
//   dropped, so the next StartShoot starts from zero. A second StartShoot restarts the routine
//   in the same way (one routine at most: the last call wins).
// - Shoot(duration): every target the line finds receives Shoot(duration, 1, IsPoopJet()) in
//   the line's order, then OnShoot() emits the list, also when it is empty. The list is a copy
//   the shooter keeps until its next shot, so a target that searches the line again while it
//   is being shot changes nothing of this shot.
// - IsPoopJet() (dirty water) is false at start; the boost gates and the gun set-up set it.
// Without a shoot line nothing is shot and IsShooting() still follows the calls.

#include <vector>

#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

class CharacterShooter : public Engine::Component {
public:
    using Targets = std::vector<ShootLine::ShootTarget>;

    // Set with the scene: the runner's shoot line.
    ShootLine* _shootLine = nullptr;

    void StartShoot();
    void FinishShoot();
    bool IsShooting() const { return _isShooting; }
    void Shoot(float duration);

    bool IsPoopJet() const { return _isPoopJet; }
    void SetIsPoopJet(bool isPoopJet) { _isPoopJet = isPoopJet; }
    Engine::Observable<Targets> OnShoot() const { return _onShoot.AsObservable(); }

private:
    void Step();

    bool _isShooting = false;
    bool _isPoopJet = false;
    float _elapsed = 0.0f;
    // The targets of the last shot (one buffer, reused).
    Targets _targets;
    Engine::Subject<Targets> _onShoot;
    // Owns the running shoot routine.
    Engine::CompositeDisposable _composite;
};

}  // namespace Zorbit
