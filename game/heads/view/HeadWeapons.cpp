/*
 * Builds a weapon from primitive meshes under one new holder object, so scaling or turning the
 * holder carries the whole weapon along. Each weapon kind adds its solid parts, then one hidden
 * glow whose pointer goes to the caller's list; the ranged kinds also place a muzzle. The upgrade
 * flag changes scale, colours and trim, while a glow's colour and its size in the holder are fixed
 * per weapon. Positions and sizes are in the holder's space, before its scale.
 */
#include "game/heads/view/HeadWeapons.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/heads/view/HeadLookGeometry.h"
#include "game/shooting/PrimitivePart.h"

namespace Zorbit {

namespace {

namespace P = Engine::Primitives;
using HeadLookGeometry::Cached;

const glm::vec4 kWood{0.55f, 0.34f, 0.16f, 1.0f};
const glm::vec4 kDarkWood{0.38f, 0.22f, 0.1f, 1.0f};
const glm::vec4 kSteel{0.72f, 0.76f, 0.82f, 1.0f};
const glm::vec4 kBrightSteel{0.86f, 0.92f, 1.0f, 1.0f};
const glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
const glm::vec4 kOrange{1.0f, 0.5f, 0.12f, 1.0f};
const glm::vec4 kTeal{0.1f, 0.75f, 0.8f, 1.0f};

// Gives each part the same parent and finish. It refers to the root without owning it, so it must
// not outlive the root; here it lasts for one build.
struct Maker {
    Engine::Transform& root;
    bool upgraded;

    Engine::MeshRenderer& Part(const std::string& name,
                               const std::shared_ptr<const Engine::Mesh>& mesh,
                               const glm::vec4& color, const PrimitivePartPose& pose) {
        Engine::MeshRenderer& part = AddPrimitivePart(root, name, mesh, color, pose);
        if (upgraded) {
            // Shinier: a strong white rim that catches the light from every side.
            part.GetSharedMaterial()->SetColor("_RimColor", {1.0f, 1.0f, 0.9f, 0.65f});
            part.GetSharedMaterial()->SetFloat("_RimPower", 2.0f);
        }
        return part;
    }

    // A bright unlit ball that lights up the weapon while the head attacks.
    Engine::GameObject& Glow(const glm::vec3& at, float radius, const glm::vec4& color) {
        Engine::GameObject& glow =
            root.GetGameObject().GetScene().CreateGameObject("AttackGlow", &root);
        glow.GetTransform().SetLocalPosition(at);
        // The sphere mesh has radius 0.5, so twice the radius is the right scale: 0.16 gives scale
        // 0.32, and 0.5 x 0.32 = 0.16.
        glow.GetTransform().SetLocalScale(glm::vec3(radius * 2.0f));
        auto material = std::make_shared<Engine::Material>("unlit");
        material->SetColor("_BaseColor", color);
        material->SetBlend(Engine::BlendMode::Additive);
        glow.AddComponent<Engine::MeshRenderer>(
            Cached("glow", [] { return P::UvSphere(0.5f, 16, 10); }), std::move(material));
        // Starts hidden; whoever holds the attack parts has to switch it on.
        glow.SetActive(false);
        return glow;
    }
};

}  // namespace

// The upgrade changes the colour of the staff alone; any other weapon value gets the same cyan at
// both stages.
glm::vec4 RangedWeaponColor(HeadWeapon weapon, bool upgraded) {
    if (weapon == HeadWeapon::Staff) {
        return upgraded ? glm::vec4(0.85f, 0.45f, 1.0f, 1.0f) : glm::vec4(0.45f, 0.9f, 1.0f, 1.0f);
    }
    return {0.4f, 1.0f, 1.0f, 1.0f};
}

Engine::Transform* BuildHeadWeapon(Engine::Transform& hand, HeadWeapon weapon, bool upgraded,
                                   std::vector<Engine::GameObject*>& attackParts) {
    Engine::GameObject& holder = hand.GetGameObject().GetScene().CreateGameObject("Weapon", &hand);
    Engine::Transform& root = holder.GetTransform();
    // Scales the parts, the glow and the muzzle offset together: the sword's 0.5 blade measures
    // 0.775 in the hand's units when upgraded and 0.575 otherwise.
    root.SetLocalScale(glm::vec3(upgraded ? 1.55f : 1.15f));
    Maker m{root, upgraded};
    const glm::vec4 metal = upgraded ? kBrightSteel : kSteel;
    // Unit length, so a part's y scale is its length: the club grip's 0.32 centred at 0.1 runs
    // from -0.06 to 0.26.
    const auto handle = Cached("handle", [] { return P::Cylinder(0.035f, 1.0f, 12); });
    // Stays null unless a ranged case calls makeMuzzle, which makes null the sign of a melee
    // weapon.
    Engine::Transform* muzzle = nullptr;
    // Shots leave along the weapon root's +z.
    const auto makeMuzzle = [&root, &muzzle](const glm::vec3& at) {
        // A child of the root with no turn of its own, so it follows the blaster's turn below and
        // its +z stays the firing direction.
        Engine::GameObject& object =
            root.GetGameObject().GetScene().CreateGameObject("Muzzle", &root);
        object.GetTransform().SetLocalPosition(at);
        muzzle = &object.GetTransform();
    };
    switch (weapon) {
        case HeadWeapon::Club: {
            m.Part("Grip", handle, kDarkWood, {{0, 0.1f, 0}, {}, {1, 0.32f, 1}});
            m.Part("Head", Cached("club", [] { return P::Capsule(0.1f, 0.42f, 14); }), kWood,
                   {{0, 0.42f, 0}, {}, glm::vec3(1.0f)});
            if (upgraded) {
                const auto spike = Cached("spike", [] { return P::Cone(0.035f, 0.1f, 8); });
                for (int i = 0; i < 4; ++i) {
                    // One spike per quarter turn, tipped from +y to +z and then yawed by a, so it
                    // points away from the club. For i = 1, a is 90 and the spike sits at (0.1,
                    // 0.46, 0), facing +x. Sine must go to x and cosine to z to match that yaw.
                    // The pose takes degrees, the sine and cosine radians.
                    const float a = 90.0f * static_cast<float>(i);
                    const float r = glm::radians(a);
                    m.Part("Spike", spike, kSteel,
                           {{0.1f * std::sin(r), 0.46f, 0.1f * std::cos(r)},
                            {90.0f, a, 0.0f},
                            glm::vec3(1.0f)});
                }
            }
            attackParts.push_back(&m.Glow({0, 0.5f, 0}, 0.16f, {1.0f, 0.55f, 0.2f, 1.0f}));
            break;
        }
        case HeadWeapon::Sword: {
            m.Part("Grip", handle, kDarkWood, {{0, 0.02f, 0}, {}, {0.9f, 0.16f, 0.9f}});
            m.Part("Guard",
                   Cached("guard",
                          [] {
                              return P::Box({0.22f, 0.04f, 0.07f});
                          }),
                   upgraded ? kGold : kSteel, {{0, 0.11f, 0}, {}, glm::vec3(1.0f)});
            // Starts where the guard ends: the guard covers 0.09 to 0.13 in y, the blade 0.13 to
            // 0.63. A new length needs a new centre and a moved point.
            m.Part("Blade",
                   Cached("blade",
                          [] {
                              return P::Box({0.075f, 0.5f, 0.025f});
                          }),
                   metal, {{0, 0.38f, 0}, {}, glm::vec3(1.0f)});
            m.Part("Point", Cached("point", [] { return P::Cone(0.053f, 0.08f, 4); }), metal,
                   {{0, 0.67f, 0}, {0, 45.0f, 0}, {1.0f, 1.0f, 0.35f}});
            if (upgraded) {
                m.Part("Gem", Cached("gem", [] { return P::UvSphere(0.03f, 10, 8); }),
                       {0.2f, 0.5f, 1.0f, 1.0f}, {{0, 0.11f, 0.035f}, {}, glm::vec3(1.0f)});
            }
            attackParts.push_back(&m.Glow({0, 0.45f, 0}, 0.14f, {0.7f, 0.85f, 1.0f, 1.0f}));
            break;
        }
        case HeadWeapon::Hammer: {
            // Runs from -0.05 to 0.45, ending inside the head, which starts at 0.385, so no gap
            // shows.
            m.Part("Handle", handle, kWood, {{0, 0.2f, 0}, {}, {1, 0.5f, 1}});
            m.Part("Head",
                   Cached("hammer",
                          [] {
                              return P::RoundedBox({0.3f, 0.17f, 0.17f}, 0.03f, 2);
                          }),
                   metal, {{0, 0.47f, 0}, {}, glm::vec3(1.0f)});
            if (upgraded) {
                // 0.02 thicker than the head in y and z, so a band stands out by 0.01 on each of
                // those sides instead of sharing the head's surface.
                const auto band = Cached("band", [] { return P::Box({0.03f, 0.19f, 0.19f}); });
                m.Part("Band", band, kGold, {{0.1f, 0.47f, 0}, {}, glm::vec3(1.0f)});
                m.Part("Band", band, kGold, {{-0.1f, 0.47f, 0}, {}, glm::vec3(1.0f)});
            }
            attackParts.push_back(&m.Glow({0, 0.47f, 0}, 0.16f, {1.0f, 0.8f, 0.3f, 1.0f}));
            break;
        }
        case HeadWeapon::Blaster: {
            // Aimed forwards and a little outwards, so that it shows its side from the front.
            root.SetLocalRotation(Engine::Quaternion::Euler(0.0f, 55.0f, 0.0f));
            m.Part("Grip",
                   Cached("grip",
                          [] {
                              return P::Box({0.06f, 0.14f, 0.07f});
                          }),
                   {0.25f, 0.25f, 0.3f, 1.0f}, {{0, 0.02f, 0}, {}, glm::vec3(1.0f)});
            m.Part("Body",
                   Cached("blaster",
                          [] {
                              return P::RoundedBox({0.12f, 0.13f, 0.3f}, 0.04f, 3);
                          }),
                   upgraded ? kGold : kOrange, {{0, 0.12f, 0.08f}, {}, glm::vec3(1.0f)});
            // The turn of 90 degrees about x lays the barrel along z, from 0.19 to 0.41. It begins
            // inside the body, which ends at 0.23, and the muzzle sits just past its tip at 0.43.
            const auto barrel = Cached("barrel", [] { return P::Cylinder(0.035f, 0.22f, 12); });
            m.Part("Barrel", barrel, upgraded ? kBrightSteel : kTeal,
                   {{0, 0.13f, 0.3f}, {90.0f, 0, 0}, glm::vec3(1.0f)});
            if (upgraded) {
                m.Part("Barrel", barrel, kBrightSteel,
                       {{0, 0.2f, 0.28f}, {90.0f, 0, 0}, glm::vec3(0.7f)});
            }
            attackParts.push_back(&m.Glow({0, 0.13f, 0.43f}, 0.08f, {0.4f, 1.0f, 1.0f, 1.0f}));
            makeMuzzle({0, 0.13f, 0.43f});
            break;
        }
        case HeadWeapon::Staff: {
            m.Part("Shaft", handle, kWood, {{0, 0.28f, 0}, {}, {0.85f, 0.85f, 0.85f}});
            auto& orb =
                m.Part("Orb", Cached("orb", [] { return P::UvSphere(0.09f, 16, 12); }),
                       RangedWeaponColor(weapon, upgraded), {{0, 0.76f, 0}, {}, glm::vec3(1.0f)});
            // Set after Part has made the material. The orb takes its colour from
            // RangedWeaponColor, so it matches the shots at both stages.
            orb.GetSharedMaterial()->SetShader("unlit");
            if (upgraded) {
                // The inner radius is 0.11 - 0.015 = 0.095, just clear of the orb's 0.09.
                const auto ring = Cached("ring", [] { return P::Torus(0.11f, 0.015f, 20, 8); });
                m.Part("Ring", ring, kGold, {{0, 0.76f, 0}, {90.0f, 0, 0}, glm::vec3(1.0f)});
            }
            attackParts.push_back(&m.Glow({0, 0.76f, 0}, 0.16f, {0.6f, 0.9f, 1.0f, 1.0f}));
            makeMuzzle({0, 0.76f, 0});
            break;
        }
    }
    return muzzle;
}

}  // namespace Zorbit
