/*
 * Builds the default shot from code instead of a loaded asset. The template holds a function that
 * fills a root object with a Projectile and two child spheres, a core and a larger glow. The mesh
 * and materials are made on its first run and reused after that.
 */
#include "game/levelend/ProjectileTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/levelend/Projectile.h"

namespace Zorbit {

namespace {
const glm::vec4 kCoreColor(1.0f, 0.95f, 0.55f, 1.0f);
const glm::vec4 kGlowColor(1.0f, 0.55f, 0.15f, 0.8f);
constexpr float kCoreRadius = 0.14f;
constexpr float kGlowRadius = 0.26f;
}  // namespace

const Engine::Template& DefaultProjectileTemplate() {
    // A function-local static, built on the first call; callers get a reference that stays valid
    // until the program ends.
    static const Engine::Template shot("Projectile", [](Engine::GameObject& root) {
        // One unit sphere serves both children, whose local scale then sets the radius: 0.14 for
        // the core and 0.26 for the glow.
        static const auto mesh =
            std::make_shared<const Engine::Mesh>(Engine::Primitives::UvSphere(1.0f, 12, 8));
        static const auto core = [] {
            auto material = std::make_shared<Engine::Material>("unlit");
            material->SetColor("_BaseColor", kCoreColor);
            return material;
        }();
        static const auto glow = [] {
            auto material = std::make_shared<Engine::Material>("unlit");
            material->SetColor("_BaseColor", kGlowColor);
            // Additive blending adds the glow to what lies behind it, so the core inside still
            // shows.
            material->SetBlend(Engine::BlendMode::Additive);
            return material;
        }();
        root.AddComponent<Projectile>()._moveSpeed = kDefaultProjectileSpeed;
        Engine::Scene& scene = root.GetScene();
        // Both spheres are children of the root, so they follow when the Projectile moves it.
        Engine::GameObject& coreObject = scene.CreateGameObject("Core", &root.GetTransform());
        coreObject.GetTransform().SetLocalScale(glm::vec3(kCoreRadius));
        coreObject.AddComponent<Engine::MeshRenderer>(mesh, core);
        Engine::GameObject& glowObject = scene.CreateGameObject("Glow", &root.GetTransform());
        glowObject.GetTransform().SetLocalScale(glm::vec3(kGlowRadius));
        glowObject.AddComponent<Engine::MeshRenderer>(mesh, glow);
    });
    return shot;
}

}  // namespace Zorbit
