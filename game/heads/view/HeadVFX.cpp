#include "game/heads/view/HeadVFX.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/heads/view/HeadVFXRecipes.h"

namespace Zorbit {

Engine::ParticleSystem* HeadVFX::Find(Effect effect) const {
    return _effects[static_cast<std::size_t>(effect)];
}

Engine::ParticleSystem& HeadVFX::Get(Effect effect) {
    Engine::ParticleSystem*& slot = _effects[static_cast<std::size_t>(effect)];
    if (slot) return *slot;
    const HeadVFXRecipe& recipe = HeadVFXRecipeFor(effect);
    Engine::GameObject& object =
        GetGameObject().GetScene().CreateGameObject(recipe.name, &GetTransform());
    object.GetTransform().SetLocalPosition(recipe.position);
    object.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(recipe.euler));
    // Made inactive so that nothing plays on its own before the settings are in.
    object.SetActive(false);
    Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
    recipe.configure(system);
    system.main.playOnAwake = false;
    system.SetSharedMaterial(recipe.material());
    object.SetActive(true);
    slot = &system;
    return system;
}

void HeadVFX::PlayOnce(Effect effect) {
    Engine::ParticleSystem& system = Get(effect);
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
    if (Engine::ParticleSystem* fire = Find(Effect::HeadFire)) fire->Stop();
}

}  // namespace Zorbit
