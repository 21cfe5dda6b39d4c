/*
 * Spins and glows a waiting coin, then switches it once to its flying state, with the collider off
 * and the burst and trail playing. The three effects come from getters that build their particle
 * system on the first call and return the kept one afterwards, so Awake and StartFlying can ask
 * for them in any order. They share one material and a common set-up, which each getter then
 * adjusts.
 */
#include "game/track/Coin.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace Zorbit {

namespace {

constexpr glm::vec4 kGold{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kPaleGold{1.0f, 0.95f, 0.6f, 0.8f};

// One material serves the effects of every coin, built on first use and kept until the program
// ends. Changing it for one coin would change them all.
const std::shared_ptr<Engine::Material>& SparkMaterial() {
    static const std::shared_ptr<Engine::Material> material = [] {
        auto made = std::make_shared<Engine::Material>("particles");
        made->SetBlend(Engine::BlendMode::Additive);
        made->SetDoubleSided(true);
        return made;
    }();
    return material;
}

Engine::ParticleSystem& MakeEffect(Engine::GameObject& coin, const char* name) {
    Engine::GameObject& child = coin.GetScene().CreateGameObject(name, &coin.GetTransform());
    auto& system = child.AddComponent<Engine::ParticleSystem>();
    system.SetSharedMaterial(SparkMaterial());
    // Creating an effect must not start it; the callers decide with Play.
    system.main.playOnAwake = false;
    // Defaults for all three effects: the burst keeps this radius, while glow and trail set their
    // own afterwards.
    system.shape.radius = 0.2f;
    system.colorOverLifetime.enabled = true;
    return system;
}

}  // namespace

void Coin::Awake() {
    if (_view) {
        // A turn of 360 degrees ends in the pose it began in, so a shortest-way rotation would not
        // move at all; this mode makes the full turn. Linear easing and a restart then join the
        // loops without a visible seam.
        Engine::Tweens::LocalRotate(*_view, glm::vec3(0.0f, 360.0f, 0.0f), _rotationDuration,
                                    Engine::RotateMode::FastBeyond360)
            ->SetEase(Engine::Ease::Linear)
            ->SetLoops(-1, Engine::LoopType::Restart);
    }
    GlowVFX().Play();
}

void Coin::StartFlying() {
    if (_flying) return;
    _flying = true;
    // A coin without a collider still flies; there is just nothing to switch off.
    if (auto* collider = GetGameObject().GetComponent<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
    GlowVFX().Stop();
    ExplodeVFX().Play();
    TrailVFX().Play();
}

// A few soft sparks hanging around the coin while it waits.
Engine::ParticleSystem& Coin::GlowVFX() {
    // Without the kept pointer each call would add another child, and Stop would reach a different
    // system from the one Play started.
    if (_glowVFX) return *_glowVFX;
    Engine::ParticleSystem& glow = MakeEffect(GetGameObject(), "GlowVFX");
    glow.main.startLifetime = {0.6f, 1.0f};
    glow.main.startSpeed = {0.1f, 0.3f};
    glow.main.startSize = {0.12f, 0.25f};
    glow.main.startColor = Engine::MinMaxColor::Single(kPaleGold);
    // At 8 sparks a second living 1 s at most, about 8 are alive at once, so the cap of 12 is not
    // reached.
    glow.main.maxParticles = 12;
    glow.emission.rateOverTime = 8.0f;
    glow.shape.shapeType = Engine::ParticleShapeType::Sphere;
    glow.shape.radius = 0.45f;
    _glowVFX = &glow;
    return glow;
}

// One burst of gold pieces where the coin was picked up.
Engine::ParticleSystem& Coin::ExplodeVFX() {
    if (_explodeVFX) return *_explodeVFX;
    Engine::ParticleSystem& burst = MakeEffect(GetGameObject(), "ExplodeVFX");
    burst.main.duration = 0.3f;
    burst.main.looping = false;
    burst.main.startLifetime = {0.3f, 0.5f};
    burst.main.startSpeed = {2.0f, 4.0f};
    burst.main.startSize = {0.1f, 0.2f};
    burst.main.startColor = Engine::MinMaxColor::Between(kGold, kPaleGold);
    // In world space the pieces stay at the pick-up place; in local space they would travel along
    // with the coin.
    burst.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    burst.main.maxParticles = 16;
    // With no steady rate the burst of 12 is the only source, within the cap of 16.
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {Engine::ParticleBurst{0.0f, {12.0f, 12.0f}, 1, 0.01f}};
    burst.shape.shapeType = Engine::ParticleShapeType::Sphere;
    _explodeVFX = &burst;
    return burst;
}

// A short streak behind the flying coin.
Engine::ParticleSystem& Coin::TrailVFX() {
    if (_trailVFX) return *_trailVFX;
    Engine::ParticleSystem& trail = MakeEffect(GetGameObject(), "TrailVFX");
    trail.main.startLifetime = {0.2f, 0.3f};
    trail.main.startSpeed = {0.0f, 0.2f};
    trail.main.startSize = {0.15f, 0.25f};
    trail.main.startColor = Engine::MinMaxColor::Single(kGold);
    // World space is what makes this a streak: sparks stay where they were emitted while the coin
    // moves on. At 60 a second and up to 0.3 s of life about 18 are alive, below the cap of 24.
    trail.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    trail.main.maxParticles = 24;
    trail.emission.rateOverTime = 60.0f;
    trail.shape.shapeType = Engine::ParticleShapeType::Sphere;
    trail.shape.radius = 0.1f;
    _trailVFX = &trail;
    return trail;
}

}  // namespace Zorbit
