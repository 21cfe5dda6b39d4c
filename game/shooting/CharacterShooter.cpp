#include "game/shooting/CharacterShooter.h"

#include "game/shooting/ShootLine.h"

namespace Zorbit {

void CharacterShooter::StartShoot() {
    SetShooting(true);
}

void CharacterShooter::FinishShoot() {
    SetShooting(false);
}

void CharacterShooter::SetShooting(bool isShooting) {
    _isShooting = isShooting;
    if (_shootLine) _shootLine->EnableShooting(isShooting);
}

}  // namespace Zorbit
