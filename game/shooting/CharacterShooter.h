#pragma once
// CharacterShooter: the runner's automatic water shooting, running from StartShoot to
// FinishShoot.
//
// A first version: the timed shots along the shoot line arrive with the shooting. For now
// StartShoot and FinishShoot switch IsShooting() and the line's Shooting() together; no shot is
// fired. Both may be called again at any time; the last call wins.

#include "engine/core/Component.h"

namespace Zorbit {

class ShootLine;

class CharacterShooter : public Engine::Component {
public:
    // Set with the scene: the runner's shoot line.
    ShootLine* _shootLine = nullptr;

    void StartShoot();
    void FinishShoot();
    bool IsShooting() const { return _isShooting; }

private:
    void SetShooting(bool isShooting);

    bool _isShooting = false;
};

}  // namespace Zorbit
