/*
 * Wraps a build function in a named template; given a bare root, the function adds the visible
 * parts, the two collision volumes and the head's seat as children. The helpers above it take
 * their measures from the same few constants, so a change of height or radius moves the meshes and
 * the boxes together. The AdHeadFlask goes onto the root last, when the parts it points at exist.
 */
#include "game/track/AdHeadFlaskTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/PrimitivePart.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/AdHeadFlask.h"
#include "game/track/SandWallTrigger.h"

namespace Zorbit {

namespace {

// The sizes stack from the root's origin upwards: the base ends at 0.12 and the glass on it at
// 0.12 + 1.6 = 1.72, the `top` used below.
constexpr float kHeight = 1.6f;
constexpr float kRadius = 0.6f;
constexpr float kBaseHeight = 0.12f;

const glm::vec4 kGlass{0.85f, 0.95f, 1.0f, 0.25f};
const glm::vec4 kRimColor{1.0f, 1.0f, 1.0f, 0.7f};
const glm::vec4 kMetal{0.78f, 0.8f, 0.86f, 1.0f};
const glm::vec4 kWater{0.2f, 0.6f, 1.0f, 1.0f};
const glm::vec4 kWaterTop{0.62f, 0.85f, 1.0f, 1.0f};

std::shared_ptr<const Engine::Mesh> Share(Engine::Mesh mesh) {
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    return parent.GetScene().CreateGameObject(name, &parent.GetTransform());
}

Engine::MeshRenderer& AddGlass(Engine::GameObject& root) {
    // A cylinder is placed by its centre, hence half the height on top of the base: 0.12 + 0.8 =
    // 0.92, so the glass spans 0.12 to 1.72.
    Engine::MeshRenderer& glass = AddPrimitivePart(
        root.GetTransform(), "Glass", Share(Engine::Primitives::Cylinder(kRadius, kHeight, 28)),
        kGlass, {{0.0f, kBaseHeight + kHeight * 0.5f, 0.0f}});
    Engine::Material& material = *glass.GetSharedMaterial();
    material.SetBlend(Engine::BlendMode::Alpha);
    material.SetColor("_RimColor", kRimColor);
    return glass;
}

Engine::MeshRenderer& AddLiquid(Engine::GameObject& root) {
    Engine::GameObject& object = Child(root, "Liquid");
    // Slightly smaller than the glass on every side: with its centre at 0.888 and a height of
    // 1.504 it spans 0.136 to 1.64, and its radius is 0.54 against 0.6. Keep that gap when
    // changing the factors, or liquid and glass faces would coincide.
    object.GetTransform().SetLocalPosition({0.0f, kBaseHeight + kHeight * 0.48f, 0.0f});
    // Made anew on each call, not shared through a static like a common look, because the fill
    // level is stored in the material itself.
    auto material = std::make_shared<Engine::Material>("liquid");
    material->SetColor("_BaseColor", kWater);
    material->SetColor("_SurfaceColor", kWaterTop);
    material->SetFloat("_Factor", 0.0f);
    return object.AddComponent<Engine::MeshRenderer>(
        Share(Engine::Primitives::Cylinder(kRadius * 0.9f, kHeight * 0.94f, 28)),
        std::move(material));
}

}  // namespace

Engine::Template AdHeadFlaskTemplate() {
    return Engine::Template("AdHeadFlask", [](Engine::GameObject& root) {
        Engine::Transform& transform = root.GetTransform();
        const float top = kBaseHeight + kHeight;
        AddPrimitivePart(transform, "Base",
                         Share(Engine::Primitives::Cylinder(kRadius * 1.1f, kBaseHeight, 28)),
                         kMetal, {{0.0f, kBaseHeight * 0.5f, 0.0f}});
        Engine::MeshRenderer& liquid = AddLiquid(root);
        AddGlass(root);
        AddPrimitivePart(transform, "Rim", Share(Engine::Primitives::Torus(kRadius, 0.06f, 28, 10)),
                         kMetal, {{0.0f, top, 0.0f}});

        const glm::vec3 centre{0.0f, top * 0.5f, 0.0f};
        Engine::GameObject& shootable = Child(root, "Shootable");
        shootable.SetLayer(GameLayers::Shootable);  // the only layer the water rays see
        // This box is 1.38 wide and 1.72 high, the trigger's 1.2 and 1.548 about the same centre.
        // That leaves 0.09 at each side and 0.086 above and below, so a ray from outside meets
        // this one first; keep its factors the larger.
        shootable.AddComponent<Engine::BoxCollider>(centre,
                                                    glm::vec3(kRadius * 2.3f, top, kRadius * 2.3f));
        auto& water = shootable.AddComponent<WaterShootable>();
        water._type = WaterShootable::Type::Flask;

        Engine::GameObject& trigger = Child(root, "Trigger");
        trigger
            .AddComponent<Engine::BoxCollider>(
                centre, glm::vec3(kRadius * 2.0f, top * 0.9f, kRadius * 2.0f))
            .SetIsTrigger(true);
        auto& wall = trigger.AddComponent<SandWallTrigger>();

        Engine::GameObject& headPoint = Child(root, "HeadPoint");
        headPoint.GetTransform().SetLocalPosition({0.0f, top + 0.05f, 0.0f});

        auto& flask = root.AddComponent<AdHeadFlask>();
        flask._shootable = &water;
        flask._trigger = &wall;
        flask._headPoint = &headPoint.GetTransform();
        flask._liquids = {&liquid};
    });
}

}  // namespace Zorbit
