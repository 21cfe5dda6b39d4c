#pragma once
// FightServiceConfig: the designers' fight tuning. Defaults are the asset's constructor values.

namespace Zorbit {

class FightServiceConfig {
public:
    float PrepareFightJumpPower = 4.0f;
    float PrepareFightJumpDuration = 0.5f;
    float FightTargetPointMoveSpeed = 4.0f;
    float AvoidRadiusAddictiveFactor = 1.15f;
};

}  // namespace Zorbit
