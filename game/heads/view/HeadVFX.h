#pragma once
// HeadVFX: the head's named effects, each made the first time it plays.

#include "engine/core/Component.h"

namespace Zorbit {

class HeadVFX : public Engine::Component {
public:
    void PlayEvolve();
    void PlayBubbles();
    void PlayLastChance();
    void PlayStunned();
    void PlayDead();  // the skull
    void PlayHeadFire();
    void StopHeadFire();
    void PlayStinkyCloud();
    void PlayStinkySplat();
};

}  // namespace Zorbit
