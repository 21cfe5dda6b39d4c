/*
 * Plays a head's particle effects, building each one under this object when it is first asked for
 * and keeping it in a slot indexed by the effect's enum value. One-shot effects restart on every
 * call, while the head fire is left running if it already emits.
 */
#include "game/heads/view/HeadVFX.h"

#include "engine/render/ParticleSystem.h"
#include "game/heads/view/HeadVFXRecipes.h"

namespace Zorbit {

Engine::ParticleSystem* HeadVFX::Find(Effect effect) const {
    return _effects[static_cast<std::size_t>(effect)];
}

Engine::ParticleSystem& HeadVFX::Get(Effect effect) {
    // A reference to the slot, so storing the new system below fills the array itself.
    Engine::ParticleSystem*& slot = _effects[static_cast<std::size_t>(effect)];
    if (slot) return *slot;
    Engine::ParticleSystem& system = MakeHeadEffect(GetTransform(), HeadVFXRecipeFor(effect));
    slot = &system;
    return system;
}

void HeadVFX::PlayOnce(Effect effect) {
    Engine::ParticleSystem& system = Get(effect);
    // Stopping first lets an effect that is still playing start over.
    system.Stop();
    system.Play();
}

void HeadVFX::PlayEvolve() {
    PlayOnce(Effect::Evolve);
}
void HeadVFX::PlayBubbles() {
    PlayOnce(Effect::Bubbles);
}
void HeadVFX::PlayLastChance() {
    PlayOnce(Effect::LastChance);
}
void HeadVFX::PlayStunned() {
    PlayOnce(Effect::Stunned);
}
void HeadVFX::PlayDead() {
    PlayOnce(Effect::Skull);
}
void HeadVFX::PlayStinkyCloud() {
    PlayOnce(Effect::StinkyCloud);
}
void HeadVFX::PlayStinkySplat() {
    PlayOnce(Effect::StinkySplat);
}

void HeadVFX::PlayHeadFire() {
    Engine::ParticleSystem& fire = Get(Effect::HeadFire);
    if (!fire.IsEmitting()) fire.Play();
}

void HeadVFX::StopHeadFire() {
    // Uses Find, so stopping a fire that was never lit does not build one.
    if (Engine::ParticleSystem* fire = Find(Effect::HeadFire)) fire->Stop();
}

}  // namespace Zorbit
