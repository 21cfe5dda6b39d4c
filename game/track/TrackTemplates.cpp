/*
 * Builds the templates from which the track's walls, towers, chests, coins, flasks and obstacles
 * are instantiated. A template's lambda fills a bare root with components, children and colliders
 * for one instance. Child places an object, Part gives it a mesh, and Sprayable makes it a target
 * for water. Components receive raw pointers to parts of their own instance, while shared pointers
 * keep meshes and materials alive between instances. The chest and coin templates are function
 * statics, so towers, chests and flasks can refer to them for the rest of the run.
 */
#include "game/track/TrackTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/CoinFlask.h"
#include "game/track/FlaskLiquid.h"
#include "game/track/Obstacle.h"
#include "game/track/SandTower.h"
#include "game/track/SandWall.h"
#include "game/track/SandWallTrigger.h"
#include "game/track/TrackMeshes.h"
#include "game/track/TweenAnimator.h"

namespace Zorbit {

namespace {

using MeshPtr = std::shared_ptr<const Engine::Mesh>;
using MaterialPtr = std::shared_ptr<Engine::Material>;

// The rim strength travels in the alpha of a white _RimColor. Each call makes a separate material,
// so callers that want sharing must keep the pointer.
MaterialPtr Lit(const glm::vec4& color, float rim = 0.0f) {
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", color);
    material->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, rim});
    return material;
}

// Moves the mesh into shared, read-only storage, so one copy can serve many renderers and lambda
// captures.
MeshPtr Share(Engine::Mesh mesh) {
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

Engine::GameObject& Child(Engine::GameObject& parent, const char* name,
                          const glm::vec3& position = glm::vec3(0.0f)) {
    // The position is local: the child is parented first and then placed relative to its parent.
    Engine::GameObject& child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

Engine::GameObject& Part(Engine::GameObject& parent, const char* name, const MeshPtr& mesh,
                         const MaterialPtr& material, const glm::vec3& position = glm::vec3(0.0f)) {
    Engine::GameObject& child = Child(parent, name, position);
    child.AddComponent<Engine::MeshRenderer>(mesh, material);
    return child;
}

// The sprayable side of a target: a box on the layer the water rays see, with its shootable.
WaterShootable& Sprayable(Engine::GameObject& object, WaterShootable::Type type,
                          const glm::vec3& centre, const glm::vec3& size) {
    // The layer belongs to the whole object, so a collider that must stay off the Shootable layer
    // needs an object of its own, as the wall's "Block" has.
    object.SetLayer(GameLayers::Shootable);
    object.AddComponent<Engine::BoxCollider>(centre, size);
    auto& shootable = object.AddComponent<WaterShootable>();
    shootable._type = type;
    return shootable;
}

// --- Chest -------------------------------------------------------------------------------

constexpr glm::vec3 kChestBody{1.3f, 0.75f, 0.9f};
constexpr float kLidHeight = 0.32f;
// More than a quarter turn, so the open lid leans back behind its hinge instead of standing
// upright.
constexpr float kLidOpenAngle = 115.0f;
constexpr float kLidOpenDuration = 0.35f;

struct ChestLook {
    const char* name;
    glm::vec4 body;
    glm::vec4 bands;
    glm::vec4 lock;
};

// The order matters: ChestTemplate fills Chest::chests in this order, so index 0 is Wood, 1 is
// Iron and 2 is Gold.
constexpr ChestLook kChestLooks[] = {
    {"Wood", {0.55f, 0.33f, 0.16f, 1.0f}, {0.25f, 0.25f, 0.28f, 1.0f}, {0.95f, 0.78f, 0.25f, 1.0f}},
    {"Iron", {0.55f, 0.58f, 0.63f, 1.0f}, {0.22f, 0.24f, 0.28f, 1.0f}, {0.85f, 0.2f, 0.2f, 1.0f}},
    {"Gold", {0.98f, 0.78f, 0.22f, 1.0f}, {0.75f, 0.45f, 0.1f, 1.0f}, {0.3f, 0.55f, 1.0f, 1.0f}},
};

// Adds one look as a single child of the chest, with all its parts below that child. The meshes
// are made on the first call and shared by all looks; the materials are made anew on each call
// because the colours differ.
void BuildChestLook(Engine::GameObject& chest, const ChestLook& look) {
    static const MeshPtr body = Share(Engine::Primitives::RoundedBox(kChestBody, 0.06f));
    // Slightly larger than the body so that the faces don't coincide: 0.77 against 0.75 high and
    // 0.94 against 0.9 deep, which leaves the band 0.02 proud at front and back.
    static const MeshPtr band =
        Share(Engine::Primitives::Box({0.14f, kChestBody.y + 0.02f, kChestBody.z + 0.04f}));
    static const MeshPtr lid = Share(Engine::Primitives::RoundedBox(
        {kChestBody.x + 0.04f, kLidHeight, kChestBody.z + 0.04f}, 0.1f));
    static const MeshPtr lidBand =
        Share(Engine::Primitives::Box({0.15f, kLidHeight + 0.03f, kChestBody.z + 0.08f}));
    static const MeshPtr lock = Share(Engine::Primitives::Box({0.22f, 0.26f, 0.08f}));

    Engine::GameObject& root = Child(chest, look.name);
    root.SetActive(false);
    const MaterialPtr bodyMaterial = Lit(look.body, 0.2f);
    const MaterialPtr bandMaterial = Lit(look.bands, 0.1f);
    const MaterialPtr lockMaterial = Lit(look.lock, 0.4f);
    // Parts are placed by their centre, so lifting the body by half its height rests it on the
    // chest's y = 0.
    const float half = kChestBody.y * 0.5f;
    Part(root, "Body", body, bodyMaterial, {0.0f, half, 0.0f});
    Part(root, "BandLeft", band, bandMaterial, {-kChestBody.x * 0.3f, half, 0.0f});
    Part(root, "BandRight", band, bandMaterial, {kChestBody.x * 0.3f, half, 0.0f});
    // The lid turns about its hinge along the back top edge; the lock faces the runner (-z).
    Engine::GameObject& hinge = Child(root, "Hinge", {0.0f, kChestBody.y, kChestBody.z * 0.5f});
    // Relative to the hinge, not the chest: the hinge is at y 0.75, z 0.45, so the offset (0,
    // 0.16, -0.45) puts the closed lid's centre at y 0.91, z 0, right above the body. Turning the
    // hinge then swings the lid and its bands together.
    const glm::vec3 lidCentre{0.0f, kLidHeight * 0.5f, -kChestBody.z * 0.5f};
    Part(hinge, "Lid", lid, bodyMaterial, lidCentre);
    Part(hinge, "LidBandLeft", lidBand, bandMaterial,
         lidCentre + glm::vec3(-kChestBody.x * 0.3f, 0, 0));
    Part(hinge, "LidBandRight", lidBand, bandMaterial,
         lidCentre + glm::vec3(kChestBody.x * 0.3f, 0, 0));
    // Hangs on the look's root, so it stays on the body when the lid opens. Its centre at z -0.49
    // and depth of 0.08 put its back face on the body's front at z -0.45.
    Part(root, "Lock", lock, lockMaterial,
         {0.0f, kChestBody.y - 0.05f, -kChestBody.z * 0.5f - 0.04f});

    // The animator sits on the look, not on the chest, so each look opens its own lid.
    auto& animator = root.AddComponent<TweenAnimator>();
    Engine::Transform* hingeTransform = &hinge.GetTransform();
    // The raw pointer is to a descendant of the animator's own object, and SetTrigger links the
    // returned tween to that object.
    animator.Bind(std::string(Chest::Open), [hingeTransform](Engine::GameObject&) {
        return Engine::Tweens::LocalRotate(*hingeTransform, glm::vec3(kLidOpenAngle, 0.0f, 0.0f),
                                           kLidOpenDuration)
            ->SetEase(Engine::Ease::OutBack);
    });
}

}  // namespace

const Engine::Template& ChestTemplate() {
    static const Engine::Template chest("Chest", [](Engine::GameObject& root) {
        auto& component = root.AddComponent<Chest>();
        // The address stays valid because CoinTemplate returns a function static.
        component._coinTemplate = &CoinTemplate();
        for (const ChestLook& look : kChestLooks) {
            BuildChestLook(root, look);
            // The look just built is the chest's last child, which is how it is found here.
            // BuildChestLook must therefore add its root last among the chest's direct children.
            component.chests.push_back(&root.GetTransform()
                                            .GetChild(root.GetTransform().ChildCount() - 1)
                                            .GetGameObject());
        }
    });
    return chest;
}

// --- Coin --------------------------------------------------------------------------------

const Engine::Template& CoinTemplate() {
    // The inner statics are made when the first coin is instantiated, and later coins reuse them.
    static const Engine::Template coin("Coin", [](Engine::GameObject& root) {
        static const MeshPtr mesh = Share(TrackMeshes::CoinMesh(0.45f));
        static const MaterialPtr gold = Lit({1.0f, 0.8f, 0.18f, 1.0f}, 0.5f);
        auto& collider =
            root.AddComponent<Engine::SphereCollider>(0.6f, glm::vec3(0.0f, 0.6f, 0.0f));
        // The sphere reaches from y 0 to 1.2 while the drawn coin has a radius of only 0.45, so a
        // runner can collect it without touching the visible disc.
        collider.SetIsTrigger(true);
        Engine::GameObject& view = Part(root, "View", mesh, gold, {0.0f, 0.6f, 0.0f});
        // Coin gets the view's transform rather than the root's, so moving or turning the view
        // leaves the trigger sphere in place.
        root.AddComponent<Coin>()._view = &view.GetTransform();
    });
    return coin;
}

// --- Sand wall ---------------------------------------------------------------------------

Engine::Template SandWallTemplate(const SandWallShape& shape) {
    // Zero or negative counts become one segment, which keeps the division by segments below
    // valid.
    const int segments = std::max(shape.Segments, 1);
    const MeshPtr mesh =
        Share(TrackMeshes::SandWallMesh(segments, shape.Width, shape.Height, shape.Depth));
    const MaterialPtr sand = Lit({1.0f, 1.0f, 1.0f, 1.0f}, 0.15f);
    // Captures by value: the shape is copied, so the template outlives the caller's argument, and
    // the mesh and material are shared by all walls made from this template.
    return Engine::Template("SandWall", [=](Engine::GameObject& root) {
        auto& wall = root.AddComponent<SandWall>();
        Engine::GameObject& view = Child(root, "Mesh");
        wall._wallMeshRenderer = &view.AddComponent<Engine::SkinnedMeshRenderer>(mesh, sand);
        const float part = shape.Width / static_cast<float>(segments);
        const glm::vec3 box{part, shape.Height, shape.Depth};
        for (int i = 0; i < segments; ++i) {
            const std::string name = "Segment " + std::to_string(i);
            // Centre of segment i, counted from the left edge. With width 7 and 3 segments a part
            // is 2.33 wide and the centres are -2.33, 0 and 2.33. The index must keep matching the
            // mesh's blend shape i, which washes the same stretch of sand.
            const float x = -shape.Width * 0.5f + part * (static_cast<float>(i) + 0.5f);
            Engine::GameObject& segment = Child(root, name.c_str(), {x, 0.0f, 0.0f});
            Sprayable(segment, WaterShootable::Type::SandWall, {0.0f, shape.Height * 0.5f, 0.0f},
                      box);
            // A second box of the same size on a child object, because this one must be a trigger
            // on the default layer while the segment itself is on the Shootable layer.
            Engine::GameObject& block = Child(segment, "Block");
            auto& volume = block.AddComponent<Engine::BoxCollider>(
                glm::vec3(0.0f, shape.Height * 0.5f, 0.0f), box);
            volume.SetIsTrigger(true);
            block.AddComponent<SandWallTrigger>();
        }
    });
}

// --- Sand tower --------------------------------------------------------------------------

Engine::Template SandTowerTemplate(int chestNumber) {
    // Being constexpr, these can be used inside the lambda without being captured. They are the
    // same for every tower, which is what allows the mesh to be static; only chestNumber varies.
    constexpr float kRadius = 1.5f;
    constexpr float kHeight = 3.4f;
    static const MeshPtr mesh = Share(TrackMeshes::SandTowerMesh(kRadius, kHeight));
    static const MaterialPtr sand = Lit({1.0f, 1.0f, 1.0f, 1.0f}, 0.15f);
    return Engine::Template("SandTower", [chestNumber](Engine::GameObject& root) {
        auto& tower = root.AddComponent<SandTower>();
        tower._chestNumber = chestNumber;
        Engine::GameObject& view = Child(root, "Mesh");
        tower._towerMeshRenderer = &view.AddComponent<Engine::SkinnedMeshRenderer>(mesh, sand);
        // The box encloses the round mound in a 3 by 3 square, 3.4 high, standing on the ground.
        // It sits on the root, so the root itself is on the Shootable layer.
        tower._waterShotable =
            &Sprayable(root, WaterShootable::Type::SandWall, {0.0f, kHeight * 0.5f, 0.0f},
                       {kRadius * 2.0f, kHeight, kRadius * 2.0f});
        // The chest is parented to the tower at its origin, inside the mound's empty core. Its
        // Chest component is on the instantiated root, where GetComponent looks for it.
        Engine::GameObject& chest =
            root.GetScene().Instantiate(ChestTemplate(), &root.GetTransform());
        tower._chest = chest.GetComponent<Chest>();
    });
}

// --- Coin flask --------------------------------------------------------------------------

Engine::Template CoinFlaskTemplate(int max, int coins) {
    constexpr float kRadius = 0.65f;
    constexpr float kHeight = 1.5f;
    static const MeshPtr glassMesh = Share(Engine::Primitives::Cylinder(kRadius, kHeight, 28));
    // Narrower and shorter than the glass so that it stays inside: 1.41 high against 1.5, with the
    // same centre, leaves 0.045 free at top and bottom.
    static const MeshPtr liquidMesh =
        Share(Engine::Primitives::Cylinder(kRadius * 0.9f, kHeight * 0.94f, 28));
    static const MeshPtr neckMesh = Share(Engine::Primitives::Cylinder(kRadius * 0.45f, 0.35f, 20));
    static const MeshPtr corkMesh = Share(Engine::Primitives::Cylinder(kRadius * 0.38f, 0.25f, 16));
    static const MeshPtr coinMesh = Share(TrackMeshes::CoinMesh(0.22f));
    static const MaterialPtr glass = [] {
        MaterialPtr made = Lit({0.85f, 0.95f, 1.0f, 0.28f}, 0.6f);
        // Alpha blending lets the 0.28 alpha show the coins and liquid behind the glass.
        made->SetBlend(Engine::BlendMode::Alpha);
        return made;
    }();
    static const MaterialPtr liquid = [] {
        auto made = std::make_shared<Engine::Material>("liquid");
        made->SetColor("_BaseColor", {0.2f, 0.6f, 1.0f, 1.0f});
        made->SetColor("_SurfaceColor", {0.6f, 0.85f, 1.0f, 1.0f});
        made->SetFloat("_Factor", 0.0f);
        return made;
    }();
    static const MaterialPtr cork = Lit({0.6f, 0.42f, 0.25f, 1.0f});
    static const MaterialPtr gold = Lit({1.0f, 0.8f, 0.18f, 1.0f}, 0.5f);
    // Only max and coins differ between flask templates; the static meshes and materials are
    // shared by them all.
    return Engine::Template("CoinFlask", [max, coins](Engine::GameObject& root) {
        auto& flask = root.AddComponent<CoinFlask>();
        flask._max = max;
        flask._baseCoinNumber = coins;
        flask._coinTemplate = &CoinTemplate();
        // The box is 1.9 high with its centre at 0.95, so it runs from the ground past the neck
        // and into the cork, and spray on the neck counts too.
        flask._shootable =
            &Sprayable(root, WaterShootable::Type::Flask, {0.0f, kHeight * 0.5f + 0.2f, 0.0f},
                       {kRadius * 2.0f, kHeight + 0.4f, kRadius * 2.0f});
        // The coins it holds show through the glass.
        for (int i = 0; i < 3; ++i) {
            // Always three coins, whatever `coins` says: x is -0.25, 0 and 0.25, and the middle
            // one is raised from 0.3 to 0.35.
            Engine::GameObject& shown = Part(root, "HeldCoin", coinMesh, gold,
                                             {-0.25f + 0.25f * static_cast<float>(i),
                                              0.3f + 0.05f * static_cast<float>(i % 2), 0.0f});
            // Turns the coins by -30, 0 and 30 so that they don't all face the same way.
            shown.GetTransform().SetLocalEulerAngles(
                {0.0f, 30.0f * static_cast<float>(i - 1), 0.0f});
        }
        Engine::GameObject& fill =
            Part(root, "Liquid", liquidMesh, liquid, {0.0f, kHeight * 0.5f, 0.0f});
        auto& wobble = fill.AddComponent<FlaskLiquid>();
        wobble._minMaxWobbleX = {-0.08f, 0.08f};
        wobble._minMaxWobbleZ = {-0.05f, 0.05f};
        wobble._wobbleShiftPhase = 1.3f;
        wobble._wobbleSpeed = 4.0f;
        flask._liquids.push_back(&wobble);
        Part(root, "Glass", glassMesh, glass, {0.0f, kHeight * 0.5f, 0.0f});
        // The neck's lower end, at 1.495, just overlaps the glass top at 1.5, and the cork's lower
        // end, at 1.795, sits 0.05 inside the neck, so no gap shows.
        Part(root, "Neck", neckMesh, glass, {0.0f, kHeight + 0.17f, 0.0f});
        Part(root, "Cork", corkMesh, cork, {0.0f, kHeight + 0.42f, 0.0f});
    });
}

// --- Obstacle ----------------------------------------------------------------------------

Engine::Template ObstacleTemplate(const glm::vec3& size, const glm::vec4& color) {
    // Made per call because size and colour are arguments; obstacles from one template share them.
    const MeshPtr mesh = Share(Engine::Primitives::RoundedBox(size, 0.12f));
    const MaterialPtr material = Lit(color, 0.25f);
    return Engine::Template("Obstacle", [=](Engine::GameObject& root) {
        // Only the root is scaled to zero. The block and its box are laid out at full size in
        // local space, so a root scale of 1 gives exactly `size`.
        root.GetTransform().SetLocalScale(glm::vec3(0.0f));
        auto& obstacle = root.AddComponent<Obstacle>();
        obstacle._startScale = glm::vec3(1.0f);
        // The base lies at the root's origin, so changing the root's scale keeps the block
        // standing on the ground.
        Part(root, "Block", mesh, material, {0.0f, size.y * 0.5f, 0.0f});
        auto& volume =
            root.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f, size.y * 0.5f, 0.0f), size);
        volume.SetIsTrigger(true);
    });
}

}  // namespace Zorbit
