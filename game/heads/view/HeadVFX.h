#pragma once
// HeadVFX: the head's named effects, each made the first time it plays.
//
// Contract:
// - Every effect is a child object of this one with one ParticleSystem, created on its first
//   Play and reused afterwards; a head that never plays an effect carries none.
// - One-shot effects (evolve sparkles, bubbles, last-chance flash, stunned stars, skull puff,
//   stinky cloud, brown splat) start a fresh burst on every play and leave their particles to
//   finish. The head fire burns until StopHeadFire, which lets the last flames die out;
//   stopping a fire that never burned makes nothing.
// - Positions are in this object's space: a head standing on y = 0, about 1.2 tall, facing +z.

#include <array>
#include <cstddef>

#include "engine/core/Component.h"

namespace Engine {
class ParticleSystem;
}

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

    enum class Effect : int {
        Evolve,
        Bubbles,
        LastChance,
        Stunned,
        Skull,
        HeadFire,
        StinkyCloud,
        StinkySplat,
    };
    static constexpr std::size_t kEffectCount = 8;

    // The effect if it was made already, else null.
    Engine::ParticleSystem* Find(Effect effect) const;

private:
    Engine::ParticleSystem& Get(Effect effect);
    void PlayOnce(Effect effect);

    // _evolveVFX, _bubblesVFX, _lastChanceVFX, _stunnedVFX, _skullVFX, _headFireVFX,
    // _stinkyCloud, _stinkySplat, in the order of Effect.
    std::array<Engine::ParticleSystem*, kEffectCount> _effects{};
};

}  // namespace Zorbit
