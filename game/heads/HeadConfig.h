#pragma once
// HeadConfig: the designers' values shared by every head (timings in seconds, distances in world
// units, turning speeds in degrees per second). The code holds no defaults: every value comes
// from content/config/HeadConfig.json.

#include <glm/vec3.hpp>
#include <vector>

#include "game/presentation/SoundData.h"

namespace Zorbit {

struct HeadConfig {
    float ChewPhaseDuration = 0.0f;
    int ChewCount = 0;
    float ShakeAfreshInterval = 0.0f;
    float EvolveDuration = 0.0f;
    float EvolveAddScale = 0.0f;
    float DamageTakeDuration = 0.0f;
    float JumpToPursueHeight = 0.0f;
    float JumpToPursueDuration = 0.0f;
    glm::vec3 ScaleInPursue{0.0f};
    float PursueMoveSpeed = 0.0f;
    float PursueRotationSpeed = 0.0f;
    float JumpFrequency = 0.0f;
    float JumpHeight = 0.0f;
    glm::vec3 FightScale{0.0f};
    float StunnedForcePower = 0.0f;
    float StunnedForceFrictionFactor = 0.0f;
    float FightRotationSpeed = 0.0f;
    float FightMoveSpeed = 0.0f;
    float DeathPunchDuration = 0.0f;
    float DeathPunchPower = 0.0f;
    float DeathFadeOffset = 0.0f;
    float DeathFadeDuration = 0.0f;
    float BannerShowDuration = 0.0f;
    float BannerHideDuration = 0.0f;
    // The head's shouts; one is picked for the nearest thirsty head.
    std::vector<SoundData> ShoutSounds;
};

}  // namespace Zorbit
