/*
 * Builds four water-gun models out of primitive meshes and publishes them as templates that live
 * for the whole process. Each build function places its pieces in unscaled coordinates through
 * Part, which scales them about the muzzle, so a gun's scale changes its bulk but not where its
 * nozzles end. Templates() owns the template objects, All() hands out pointers to them, and Find
 * and BuiltInStorage both walk All(), so the order of that one list also decides the costs.
 */
#include "game/shooting/GunTemplates.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "game/level/LevelGunsStorage.h"
#include "game/shooting/PrimitivePart.h"
#include "game/shooting/WaterGun.h"

namespace Zorbit {

namespace {

// How a surface looks: its colour and how strongly the rim light catches it (0 is matte; the
// lit shader's default rim is faint).
struct Finish {
    glm::vec4 color;
    // Ends up as the alpha of the rim colour in Part; at 0 the material's rim settings are left
    // untouched.
    float shine = 0.0f;
};

const glm::vec4 kOrange{0.98f, 0.55f, 0.12f, 1.0f};
const glm::vec4 kSlate{0.25f, 0.30f, 0.45f, 1.0f};
const glm::vec4 kPaleWater{0.45f, 0.78f, 1.0f, 1.0f};
const glm::vec4 kLime{0.45f, 0.95f, 0.2f, 1.0f};
const glm::vec4 kSunYellow{1.0f, 0.86f, 0.15f, 1.0f};
const glm::vec4 kWater{0.25f, 0.7f, 1.0f, 1.0f};
const glm::vec4 kMagenta{1.0f, 0.25f, 0.75f, 1.0f};
const glm::vec4 kCyan{0.2f, 0.95f, 1.0f, 1.0f};
const glm::vec4 kChrome{0.86f, 0.9f, 0.96f, 1.0f};
const glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
const glm::vec4 kRuby{1.0f, 0.15f, 0.3f, 1.0f};
const glm::vec4 kDeepBlue{0.15f, 0.4f, 1.0f, 1.0f};

// The nozzle tips end on the muzzle: z = kMuzzleZ, y = kMuzzleY (the pistol's sizes).
constexpr float kMuzzleZ = 0.55f;
constexpr float kMuzzleY = 0.03f;

std::shared_ptr<const Engine::Mesh> Share(Engine::Mesh mesh) {
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

// The gun being built: its root and how much larger than the pistol it is drawn. A larger gun
// grows about the muzzle, backwards and outwards, so its nozzles still end there.
struct Gun {
    // A reference, so a Gun must not outlive the object being built; the build functions keep it
    // on their stack.
    Engine::Transform& root;
    float scale = 1.0f;
};

// Adds one piece to the gun. The pose arrives by value in unscaled coordinates and is rewritten
// here before the child object is made.
void Part(const Gun& gun, const char* name, std::shared_ptr<const Engine::Mesh> mesh,
          const Finish& finish, PrimitivePartPose pose = {}) {
    const glm::vec3 muzzle{0.0f, kMuzzleY, kMuzzleZ};
    // Position and size must grow by the same factor to keep the tips in place. A nozzle 0.28 long
    // has its centre at z = 0.41; at scale 1.25 the centre moves to 0.55 - 0.14 * 1.25 = 0.375 and
    // the half length becomes 0.175, so the tip is still at 0.55.
    pose.position = muzzle + (pose.position - muzzle) * gun.scale;
    pose.scale *= gun.scale;
    Engine::MeshRenderer& renderer =
        AddPrimitivePart(gun.root, name, std::move(mesh), finish.color, pose);
    if (finish.shine > 0.0f) {
        Engine::Material* material = renderer.GetMaterial();
        material->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, finish.shine});
        material->SetFloat("_RimPower", 2.0f);
    }
}

// A barrel of `length` along +z whose tip sits on the muzzle plane at (x, y).
void Nozzle(const Gun& gun, float x, float y, float radius, float length, const Finish& finish) {
    // The quarter turn about x lays the cylinder along z, and the centre sits half a length behind
    // the muzzle plane, so barrels of different lengths still end level.
    Part(gun, "Nozzle", Share(Engine::Primitives::Cylinder(radius, length, 16)), finish,
         {{x, y, kMuzzleZ - length * 0.5f}, {90.0f, 0.0f, 0.0f}});
}

// A tank lying along z.
void LongTank(const Gun& gun, const glm::vec3& at, float radius, float length,
              const Finish& finish) {
    Part(gun, "Tank", Share(Engine::Primitives::Capsule(radius, length, 20)), finish,
         {at, {90.0f, 0.0f, 0.0f}});
}

// The handle has one fixed place and tilt for every gun; only its size and finish vary.
void Grip(const Gun& gun, const glm::vec3& size, const Finish& finish) {
    Part(gun, "Grip", Share(Engine::Primitives::RoundedBox(size, 0.03f, 2)), finish,
         {{0.0f, -0.16f, -0.08f}, {-15.0f, 0.0f, 0.0f}});
}

// The scale of 1.25 applies here too, so even the smallest gun is drawn larger than the sizes
// written below. Finishes given as a colour alone keep shine 0 and stay matte.
void BuildPocketPistol(Engine::GameObject& root) {
    const Gun gun{root.GetTransform(), 1.25f};
    Part(gun, "Body", Share(Engine::Primitives::RoundedBox({0.2f, 0.22f, 0.5f}, 0.08f, 3)),
         {kOrange});
    Nozzle(gun, 0.0f, kMuzzleY, 0.05f, 0.28f, {kSlate});
    Part(gun, "Tank", Share(Engine::Primitives::UvSphere(0.13f, 20, 14)), {kPaleWater},
         {{0.0f, 0.19f, -0.06f}});
    Grip(gun, {0.1f, 0.22f, 0.12f}, {kSlate});
}

void BuildTankBlaster(Engine::GameObject& root) {
    const Gun gun{root.GetTransform(), 1.25f};
    const Finish body{kLime, 0.3f};
    const Finish trim{kSunYellow, 0.35f};
    Part(gun, "Body", Share(Engine::Primitives::RoundedBox({0.26f, 0.26f, 0.7f}, 0.09f, 3)), body,
         {{0.0f, 0.0f, -0.02f}});
    // The band below repeats this centre and the 0.15 radius, so it hugs the middle of the tank;
    // move or resize them together.
    LongTank(gun, {0.0f, 0.27f, -0.08f}, 0.15f, 0.62f, {kWater, 0.35f});
    for (float side : {-1.0f, 1.0f}) Nozzle(gun, 0.065f * side, kMuzzleY, 0.045f, 0.3f, trim);
    Part(gun, "Band", Share(Engine::Primitives::Torus(0.15f, 0.025f, 24, 8)), trim,
         {{0.0f, 0.27f, -0.08f}, {90.0f, 0.0f, 0.0f}});
    Grip(gun, {0.11f, 0.24f, 0.13f}, trim);
}

void BuildTripleSoaker(Engine::GameObject& root) {
    const Gun gun{root.GetTransform(), 1.3f};
    const Finish body{kMagenta, 0.45f};
    const Finish chrome{kChrome, 0.6f};
    Part(gun, "Body", Share(Engine::Primitives::RoundedBox({0.32f, 0.3f, 0.82f}, 0.1f, 3)), body,
         {{0.0f, 0.0f, -0.06f}});
    for (float side : {-1.0f, 1.0f}) {
        // An offset of 0.15 equal to the radius makes the two tanks touch along x = 0.
        LongTank(gun, {0.15f * side, 0.3f, -0.12f}, 0.15f, 0.7f, {kCyan, 0.5f});
        Part(gun, "Band", Share(Engine::Primitives::Torus(0.15f, 0.025f, 24, 8)), chrome,
             {{0.15f * side, 0.3f, -0.12f}, {90.0f, 0.0f, 0.0f}});
    }
    // Spacing of 0.09 is twice the 0.045 radius, so the three barrels lie side by side without a
    // gap.
    for (float x : {-0.09f, 0.0f, 0.09f}) Nozzle(gun, x, kMuzzleY, 0.045f, 0.36f, chrome);
    Part(gun, "Ring", Share(Engine::Primitives::Torus(0.16f, 0.03f, 28, 8)), chrome,
         {{0.0f, kMuzzleY, kMuzzleZ - 0.12f}, {90.0f, 0.0f, 0.0f}});
    Grip(gun, {0.12f, 0.25f, 0.14f}, chrome);
}

void BuildGrandGeyser(Engine::GameObject& root) {
    const Gun gun{root.GetTransform(), 1.3f};
    const Finish gold{kGold, 0.75f};
    const Finish chrome{kChrome, 0.8f};
    Part(gun, "Body", Share(Engine::Primitives::RoundedBox({0.42f, 0.38f, 1.0f}, 0.12f, 3)), gold,
         {{0.0f, 0.0f, -0.12f}});
    Part(gun, "Tank", Share(Engine::Primitives::UvSphere(0.34f, 28, 20)), {kDeepBlue, 0.7f},
         {{0.0f, 0.45f, -0.3f}});
    // Left unturned, unlike the bands and rings, so it lies flat around the widest part of the
    // round tank, whose centre and radius it shares.
    Part(gun, "Crown", Share(Engine::Primitives::Torus(0.34f, 0.045f, 32, 10)), gold,
         {{0.0f, 0.45f, -0.3f}});
    // The tank's top is at 0.45 + 0.34 = 0.79 and the jewel's underside at about 0.83 - 0.09 =
    // 0.74, so the jewel is sunk slightly into the tank instead of floating.
    Part(gun, "Jewel", Share(Engine::Primitives::IcoSphere(0.09f, 1)), {kRuby, 0.8f},
         {{0.0f, 0.83f, -0.3f}});
    for (float side : {-1.0f, 1.0f}) {
        LongTank(gun, {0.25f * side, 0.22f, -0.2f}, 0.12f, 0.6f, {kDeepBlue, 0.7f});
        // Turned the opposite way from the barrels, so the cone's +y end faces backwards, away
        // from the muzzle.
        Part(gun, "Fin", Share(Engine::Primitives::Cone(0.1f, 0.3f, 16)), gold,
             {{0.26f * side, -0.05f, -0.55f}, {-90.0f, 0.0f, 0.0f}});
    }
    Nozzle(gun, 0.0f, kMuzzleY, 0.055f, 0.45f, chrome);
    // Four shorter barrels form a cross around the central one; the offsets are taken from the
    // muzzle height, not from the gun's origin.
    for (const glm::vec2 at : {glm::vec2{-0.11f, 0.0f}, glm::vec2{0.11f, 0.0f},
                               glm::vec2{0.0f, -0.11f}, glm::vec2{0.0f, 0.11f}}) {
        Nozzle(gun, at.x, kMuzzleY + at.y, 0.04f, 0.38f, chrome);
    }
    // The rings sit at z = 0.45 and 0.27. The outer barrels run from 0.17 to 0.55, so both rings
    // enclose them.
    for (float z : {kMuzzleZ - 0.1f, kMuzzleZ - 0.28f}) {
        Part(gun, "Ring", Share(Engine::Primitives::Torus(0.2f, 0.035f, 32, 10)), gold,
             {{0.0f, kMuzzleY, z}, {90.0f, 0.0f, 0.0f}});
    }
    Grip(gun, {0.14f, 0.28f, 0.16f}, chrome);
}

// Wraps a build function as a template. The WaterGun is added before the parts, and the lambda
// captures only a plain function pointer, so it depends on nothing that could go out of scope.
Engine::Template GunTemplate(const char* name, void (*build)(Engine::GameObject&)) {
    return Engine::Template(name, [build](Engine::GameObject& root) {
        root.AddComponent<WaterGun>();
        build(root);
    });
}

// Built on the first call and not modified afterwards, which keeps the element addresses taken by
// All() valid. Keep the entries in order of rising cost, because BuiltInStorage prices them by
// position.
const std::vector<Engine::Template>& Templates() {
    static const std::vector<Engine::Template> templates{
        GunTemplate("PocketPistol", BuildPocketPistol),
        GunTemplate("TankBlaster", BuildTankBlaster),
        GunTemplate("TripleSoaker", BuildTripleSoaker),
        GunTemplate("GrandGeyser", BuildGrandGeyser),
    };
    return templates;
}

}  // namespace

const std::vector<const Engine::Template*>& GunTemplates::All() {
    static const std::vector<const Engine::Template*> all = [] {
        std::vector<const Engine::Template*> pointers;
        // Must iterate by reference: a copy would leave pointers to a dead loop variable.
        for (const Engine::Template& t : Templates()) pointers.push_back(&t);
        return pointers;
    }();
    return all;
}

// Exact, case-sensitive match by linear search.
const Engine::Template* GunTemplates::Find(std::string_view name) {
    for (const Engine::Template* t : All()) {
        if (t->GetName() == name) return t;
    }
    return nullptr;
}

LevelGunsStorage& GunTemplates::BuiltInStorage() {
    static LevelGunsStorage storage = [] {
        LevelGunsStorage table;
        float cost = 0.0f;
        // The post-increment stores the cost before raising it, giving 0, 1, 2 and 3 in list
        // order; inserting a template shifts the cost of those after it.
        for (const Engine::Template* t : All()) table._data.push_back({t, cost++});
        return table;
    }();
    return storage;
}

}  // namespace Zorbit
