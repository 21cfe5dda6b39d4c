/*
 * Holds the look of each head effect as a table of recipes and turns a recipe into a live particle
 * system. A recipe carries two functions, one filling in the particle settings and one handing out
 * a material, and neither runs until MakeHeadEffect calls it. The small helpers write settings
 * that several recipes share, while textures and materials are built on first use and then shared
 * by the systems that ask for them. MakeHeadEffect works in a fixed order: inactive object,
 * component, settings, material, then active again.
 */
#include "game/heads/view/HeadVFXRecipes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Zorbit {

namespace {

using Engine::MinMaxColor;
using Engine::ParticleShapeType;
using Engine::ParticleSystem;

// A 16 x 16 sprite from rows of characters: '#' opaque, '+' half, anything else clear.
std::shared_ptr<Engine::Texture> Sprite(const std::array<const char*, 16>& rows) {
    // Pixels are four bytes each, row after row, and start out white, so for '#', '+' and blanks
    // only the alpha needs writing. Each row string must hold 16 characters, since x is not
    // checked against its length. For y = 1 and x = 2 the index is (16 + 2) * 4 = 72.
    constexpr int kSize = 16;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][x];
            const std::size_t i = static_cast<std::size_t>((y * kSize + x) * 4);
            const std::uint8_t alpha = c == '#' ? 255 : (c == '+' ? 150 : 0);
            // The eyes and nose of the skull are dark but opaque.
            if (c == 'o') {
                // The alpha worked out above is 0 for 'o', so this branch writes its own and skips
                // the common write below.
                pixels[i] = pixels[i + 1] = pixels[i + 2] = 40;
                pixels[i + 3] = 255;
                continue;
            }
            pixels[i + 3] = alpha;
        }
    }
    auto texture = std::make_shared<Engine::Texture>(kSize, kSize, std::move(pixels));
    texture->mipmaps = false;
    return texture;
}

std::shared_ptr<Engine::Texture> StarTexture() {
    // Built on the first call and kept from then on, so the additive and the alpha star materials
    // draw from one texture.
    static const auto texture = Sprite({
        "       ##       ",
        "       ##       ",
        "      ####      ",
        "      ####      ",
        "     ######     ",
        "################",
        " ############## ",
        "  ############  ",
        "   ##########   ",
        "   ##########   ",
        "  ############  ",
        "  #####  #####  ",
        " #####    ##### ",
        " ####      #### ",
        "###          ###",
        "##            ##",
    });
    return texture;
}

std::shared_ptr<Engine::Texture> SkullTexture() {
    static const auto texture = Sprite({
        "                ",
        "    ########    ",
        "  ############  ",
        " ############## ",
        " ############## ",
        "###oooo##oooo###",
        "###oooo##oooo###",
        "###oooo##oooo###",
        " ######oo###### ",
        "  #####oo#####  ",
        "   ##########   ",
        "   #o#o##o#o#   ",
        "   ##########   ",
        "    ########    ",
        "                ",
        "                ",
    });
    return texture;
}

std::shared_ptr<Engine::Material> ParticleMaterial(Engine::BlendMode blend,
                                                   std::shared_ptr<Engine::Texture> texture) {
    // A null texture leaves _BaseMap unset, which is how the two soft materials are made.
    auto material = std::make_shared<Engine::Material>("particles");
    material->SetBlend(blend);
    if (texture) material->SetTexture("_BaseMap", std::move(texture));
    return material;
}

std::shared_ptr<Engine::Material> SoftAlpha() {
    // One instance serves every effect that uses it, on all heads, so a change made to it would
    // show on all of them.
    static const auto material = ParticleMaterial(Engine::BlendMode::Alpha, nullptr);
    return material;
}
std::shared_ptr<Engine::Material> SoftGlow() {
    static const auto material = ParticleMaterial(Engine::BlendMode::Additive, nullptr);
    return material;
}
std::shared_ptr<Engine::Material> Stars() {
    static const auto material = ParticleMaterial(Engine::BlendMode::Additive, StarTexture());
    return material;
}
std::shared_ptr<Engine::Material> OpaqueStars() {
    static const auto material = ParticleMaterial(Engine::BlendMode::Alpha, StarTexture());
    return material;
}
std::shared_ptr<Engine::Material> Skulls() {
    static const auto material = ParticleMaterial(Engine::BlendMode::Alpha, SkullTexture());
    return material;
}

// A one-shot burst of `count` particles at the start of a short, non-looping cycle.
void Burst(ParticleSystem& ps, float count, float duration) {
    // The burst has the same number at both ends of its range, so the count is exact, and the
    // steady rate is zeroed so that nothing adds to it. Particles may outlive the cycle: with a
    // duration of 0.6 and lifetimes up to 0.9, the last one can die 0.9 seconds after the start.
    ps.main.looping = false;
    ps.main.duration = duration;
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {Engine::ParticleBurst{0.0f, {count, count}, 1, 0.01f}};
}

void FadeOut(ParticleSystem& ps, const glm::vec4& end = {1.0f, 1.0f, 1.0f, 0.0f}) {
    // The default end keeps white and takes only the alpha to 0; an end alpha above 0 leaves
    // particles faintly visible until they die.
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.start = glm::vec4(1.0f);
    ps.colorOverLifetime.end = end;
}

void SizeOver(ParticleSystem& ps, float start, float end) {
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = Engine::AnimationCurve::Linear(0.0f, start, 1.0f, end);
}

const std::array<HeadVFXRecipe, HeadVFX::kEffectCount>& Recipes() {
    // Entries must stand in the order of HeadVFX::Effect, because the enum value is the index. A
    // new effect needs an enum value, a larger kEffectCount and an entry here; with an entry
    // missing the array still compiles, and its tail holds empty functions that throw when called.
    static const std::array<HeadVFXRecipe, HeadVFX::kEffectCount> recipes{{
        {"EvolveVFX",
         {0.0f, 0.6f, 0.0f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // The turn of -90 degrees about x points the emitter's +z straight up. The start
             // rotation spans about one full turn in radians, so stars begin at any angle, and
             // world space leaves them where they were thrown if the head moves on.
             Burst(ps, 22, 0.6f);
             ps.main.startLifetime = {0.55f, 0.9f};
             ps.main.startSpeed = {0.8f, 1.8f};
             ps.main.startSize = {0.12f, 0.26f};
             ps.main.startColor =
                 MinMaxColor::Between({1.0f, 0.85f, 0.25f, 1.0f}, {1.0f, 1.0f, 0.85f, 1.0f});
             ps.main.startRotation = {0.0f, 6.28f};
             ps.main.gravityModifier = -0.05f;
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Sphere;
             ps.shape.radius = 0.55f;
             ps.velocityOverLifetime.enabled = true;
             ps.velocityOverLifetime.drag = 2.0f;
             FadeOut(ps);
         },
         Stars},
        {"BubblesVFX",
         {0.0f, 0.45f, 0.5f},
         {-60.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // With -60 degrees about x the emitter's +z becomes roughly (0, 0.87, 0.5): mostly up
             // and partly forward, away from the front of the head.
             Burst(ps, 6, 0.3f);
             ps.main.startLifetime = {0.45f, 0.8f};
             ps.main.startSpeed = {0.5f, 1.1f};
             ps.main.startSize = {0.06f, 0.14f};
             ps.main.startColor =
                 MinMaxColor::Between({0.65f, 0.88f, 1.0f, 0.85f}, {0.9f, 0.97f, 1.0f, 0.9f});
             ps.main.gravityModifier = -0.08f;
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Cone;
             ps.shape.angle = 35.0f;
             ps.shape.radius = 0.12f;
             FadeOut(ps);
         },
         SoftAlpha},
        {"LastChanceVFX",
         {0.0f, 0.6f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // There is no rotation here, so the emitter faces the way the head does, and local
             // space makes the flash travel with the head. The fastest and longest-lived particle
             // covers about 4.5 * 0.35 = 1.6 units.
             Burst(ps, 26, 0.35f);
             ps.main.startLifetime = {0.22f, 0.35f};
             ps.main.startSpeed = {3.0f, 4.5f};
             ps.main.startSize = {0.25f, 0.4f};
             ps.main.startColor = MinMaxColor::Single({1.0f, 0.95f, 0.6f, 1.0f});
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
             ps.shape.shapeType = ParticleShapeType::Circle;
             ps.shape.radius = 0.35f;
             SizeOver(ps, 1.0f, 0.2f);
             FadeOut(ps);
         },
         SoftGlow},
        {"StunnedVFX",
         {0.0f, 1.35f, 0.0f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // The emitter sits at 1.35, just above a head about 1.2 tall, and local space keeps
             // the stars over the head as it moves.
             Burst(ps, 5, 1.0f);
             ps.main.startLifetime = {1.0f, 1.2f};
             ps.main.startSpeed = {0.35f, 0.5f};
             ps.main.startSize = {0.18f, 0.22f};
             ps.main.startColor = MinMaxColor::Single({1.0f, 0.9f, 0.15f, 1.0f});
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
             ps.shape.shapeType = ParticleShapeType::Circle;
             ps.shape.radius = 0.35f;
             FadeOut(ps, {1.0f, 1.0f, 1.0f, 0.2f});
         },
         OpaqueStars},
        {"SkullVFX",
         {0.0f, 0.8f, 0.2f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             Burst(ps, 3, 0.5f);
             ps.main.startLifetime = {0.8f, 1.0f};
             ps.main.startSpeed = {0.7f, 1.1f};
             ps.main.startSize = {0.35f, 0.55f};
             ps.main.startColor = MinMaxColor::Single({0.95f, 0.95f, 0.9f, 1.0f});
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Cone;
             ps.shape.angle = 25.0f;
             ps.shape.radius = 0.2f;
             // The puffs grow while they fade: one that starts with size 0.5 goes from 0.3 to 0.6.
             SizeOver(ps, 0.6f, 1.2f);
             FadeOut(ps);
         },
         Skulls},
        {"HeadFireVFX",
         {0.0f, 1.1f, 0.0f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // The one looping recipe: it emits at a steady rate, without a burst, until it is
             // stopped. At 28 particles a second living at most 0.6 seconds, about 17 are alive at
             // once, well under the cap of 40.
             ps.main.looping = true;
             ps.main.duration = 1.0f;
             ps.emission.rateOverTime = 28.0f;
             ps.main.startLifetime = {0.35f, 0.6f};
             ps.main.startSpeed = {0.8f, 1.5f};
             ps.main.startSize = {0.18f, 0.32f};
             ps.main.startColor =
                 MinMaxColor::Between({1.0f, 0.85f, 0.2f, 1.0f}, {1.0f, 0.45f, 0.1f, 1.0f});
             ps.main.maxParticles = 40;
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Cone;
             ps.shape.angle = 12.0f;
             ps.shape.radius = 0.3f;
             SizeOver(ps, 1.0f, 0.25f);
             FadeOut(ps, {1.0f, 0.25f, 0.1f, 0.0f});
         },
         SoftGlow},
        {"StinkyCloud",
         {0.0f, 0.6f, 0.0f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // The size factor doubles from 0.7 to 1.4, so the largest puff ends at 0.6 * 1.4 =
             // 0.84, and the slight negative gravity lets the cloud rise slowly.
             Burst(ps, 12, 0.5f);
             ps.main.startLifetime = {1.1f, 1.6f};
             ps.main.startSpeed = {0.2f, 0.5f};
             ps.main.startSize = {0.35f, 0.6f};
             ps.main.startColor =
                 MinMaxColor::Between({0.45f, 0.75f, 0.15f, 0.7f}, {0.6f, 0.85f, 0.3f, 0.6f});
             ps.main.gravityModifier = -0.02f;
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Sphere;
             ps.shape.radius = 0.6f;
             SizeOver(ps, 0.7f, 1.4f);
             FadeOut(ps);
         },
         SoftAlpha},
        {"StinkySplat",
         {0.0f, 0.05f, 0.0f},
         {-90.0f, 0.0f, 0.0f},
         [](ParticleSystem& ps) {
             // Thrown from near the ground through a wide cone and then pulled down; this is the
             // only recipe here that sets a positive gravity modifier.
             Burst(ps, 16, 0.4f);
             ps.main.startLifetime = {0.4f, 0.6f};
             ps.main.startSpeed = {1.5f, 2.6f};
             ps.main.startSize = {0.14f, 0.26f};
             ps.main.startColor =
                 MinMaxColor::Between({0.42f, 0.27f, 0.1f, 1.0f}, {0.55f, 0.38f, 0.16f, 1.0f});
             ps.main.gravityModifier = 1.0f;
             ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
             ps.shape.shapeType = ParticleShapeType::Cone;
             ps.shape.angle = 70.0f;
             ps.shape.radius = 0.3f;
             FadeOut(ps, {1.0f, 1.0f, 1.0f, 0.3f});
         },
         SoftAlpha},
    }};
    return recipes;
}

}  // namespace

const HeadVFXRecipe& HeadVFXRecipeFor(HeadVFX::Effect effect) {
    // The index is not range-checked, so only the named values of Effect may be passed.
    return Recipes()[static_cast<std::size_t>(effect)];
}

const HeadVFXRecipe& ShootEffectRecipe() {
    // This recipe has no HeadVFX::Effect value, so it stands outside the table. Its last particles
    // die within 0.22 seconds, just before the 0.25 second cycle ends.
    static const HeadVFXRecipe recipe{"ShootVFX",
                                      {0.0f, 0.0f, 0.0f},
                                      {0.0f, 0.0f, 0.0f},
                                      [](ParticleSystem& ps) {
                                          Burst(ps, 9, 0.25f);
                                          ps.main.startLifetime = {0.12f, 0.22f};
                                          ps.main.startSpeed = {1.5f, 3.0f};
                                          ps.main.startSize = {0.08f, 0.16f};
                                          ps.main.startColor = MinMaxColor::Between(
                                              {0.5f, 0.95f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
                                          ps.main.simulationSpace =
                                              Engine::ParticleSimulationSpace::World;
                                          ps.shape.shapeType = ParticleShapeType::Cone;
                                          ps.shape.angle = 25.0f;
                                          ps.shape.radius = 0.04f;
                                          SizeOver(ps, 1.0f, 0.3f);
                                          FadeOut(ps);
                                      },
                                      SoftGlow};
    return recipe;
}

Engine::ParticleSystem& MakeHeadEffect(Engine::Transform& parent, const HeadVFXRecipe& recipe) {
    Engine::GameObject& object =
        parent.GetGameObject().GetScene().CreateGameObject(recipe.name, &parent);
    object.GetTransform().SetLocalPosition(recipe.position);
    object.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(recipe.euler));
    // Made inactive so that nothing plays on its own before the settings are in.
    object.SetActive(false);
    Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
    recipe.configure(system);
    // Set after configure, so that a recipe cannot leave it on, and before the activation below,
    // which could otherwise start the effect.
    system.main.playOnAwake = false;
    system.SetSharedMaterial(recipe.material());
    object.SetActive(true);
    return system;
}

}  // namespace Zorbit
