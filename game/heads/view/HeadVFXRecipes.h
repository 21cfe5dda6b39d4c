#pragma once
// HeadVFXRecipes: how each of a head's effects looks — where it sits on the head, its particle
// settings and its (shared) material. Short bursts with few particles: a level shows dozens of
// heads at once.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "game/heads/view/HeadVFX.h"

namespace Engine {
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Zorbit {

struct HeadVFXRecipe {
    const char* name;
    glm::vec3 position;  // in the effects object's space
    glm::vec3 euler;     // degrees; the emitter's +z is its "forward"
    std::function<void(Engine::ParticleSystem&)> configure;
    std::function<std::shared_ptr<Engine::Material>()> material;
};

const HeadVFXRecipe& HeadVFXRecipeFor(HeadVFX::Effect effect);
// The flash and spray at a ranged weapon's muzzle as a shot leaves it.
const HeadVFXRecipe& ShootEffectRecipe();

// Makes the recipe's effect as a child of `parent`, at the recipe's place, set up and not
// playing.
Engine::ParticleSystem& MakeHeadEffect(Engine::Transform& parent, const HeadVFXRecipe& recipe);

}  // namespace Zorbit
