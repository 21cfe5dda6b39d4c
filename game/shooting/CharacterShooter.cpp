#include "game/shooting/CharacterShooter.h"

#include "engine/core/Time.h"
#include "game/shooting/WaterShootable.h"

namespace Zorbit {

void CharacterShooter::StartShoot() {
    _isShooting = true;
    if (_shootLine) _shootLine->EnableShooting(true);
    _composite.Clear();
    _elapsed = 0.0f;
    Step();
    // The step above counted this frame; the per-frame steps may still run in it (a start from
    // a script's Update comes before the frame's update stream), so they skip this frame.
    const long long startFrame = Engine::Time::FrameCount();
    _composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this, startFrame] {
        if (Engine::Time::FrameCount() != startFrame) Step();
    }));
}

void CharacterShooter::FinishShoot() {
    _isShooting = false;
    if (_shootLine) _shootLine->EnableShooting(false);
    _composite.Clear();
    _elapsed = 0.0f;
}

void CharacterShooter::Step() {
    if (!_shootLine) return;
    _elapsed += Engine::Time::DeltaTime();
    if (_elapsed >= _shootLine->CurrentCooldown().Value()) {
        Shoot(_shootLine->CurrentCooldown().Value());
        _elapsed -= _shootLine->CurrentCooldown().Value();
    }
}

void CharacterShooter::Shoot(float duration) {
    if (!_shootLine) return;
    const Targets& found = _shootLine->GetShootables();
    _targets.assign(found.begin(), found.end());
    for (const ShootLine::ShootTarget& target : _targets) {
        target.first->Shoot(duration, 1, _isPoopJet);
    }
    _onShoot.OnNext(_targets);
}

}  // namespace Zorbit
