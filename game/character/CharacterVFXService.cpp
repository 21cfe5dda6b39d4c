/*
 * Plays one of two spark bursts on the runner in answer to boosts and upgrades. BuildCharacterVFX
 * makes both particle systems and stores them on the service, and Construct subscribes to those
 * event sources that the container can give. Each event ends in Play, which restarts the chosen
 * system from nothing.
 */
#include "game/character/CharacterVFXService.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/shooting/BoostWaterJetService.h"

namespace Zorbit {

void CharacterVFXService::Construct(Engine::DiContainer& container) {
    // A repeated Construct drops the earlier subscriptions, so one event doesn't start a burst
    // twice. Clear is used here because the composite takes new subscriptions just below.
    _subscriptions.Clear();
    if (auto* boost = container.TryResolve<BoostWaterJetService>()) {
        _subscriptions.Add(boost->OnBoosted().Subscribe([this](const Gate::Data& data) {
            Play(data.IsPositive() ? _positiveVFX : _negativeVFX);
        }));
    }
    if (auto* upgrades = container.TryResolve<UpgradePlayerService>()) {
        _subscriptions.Add(
            upgrades->OnUpdated().Subscribe([this](PlayerUpgrade) { Play(_positiveVFX); }));
    }
}

void CharacterVFXService::Play(Engine::ParticleSystem* vfx) {
    if (!vfx) return;
    // Sparks still in the air are removed, so a second event soon after the first shows a full new
    // burst.
    vfx->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    vfx->Play();
}

namespace {

Engine::ParticleSystem& Burst(Engine::GameObject& parent, const char* name, const glm::vec4& a,
                              const glm::vec4& b,
                              const std::shared_ptr<Engine::Material>& material) {
    Engine::GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
    // Emission runs along the object's forward: turned to throw the sparks upwards.
    object.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    auto& ps = object.AddComponent<Engine::ParticleSystem>();
    ps.SetSharedMaterial(material);
    ps.main.duration = 0.4f;
    ps.main.looping = false;
    // The system is built with the scene but must stay quiet until an event reaches Play.
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {0.5f, 0.8f};
    ps.main.startSpeed = {2.5f, 4.5f};
    ps.main.startSize = {0.12f, 0.22f};
    ps.main.startColor = Engine::MinMaxColor::Between(a, b);
    ps.main.gravityModifier = 0.6f;
    ps.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    ps.main.maxParticles = 40;
    ps.emission.rateOverTime = 0.0f;
    // The continuous rate is 0, so this burst of 28 sparks at time 0 is all that a play emits. It
    // fits the limit of 40 because Play clears first; two overlapping bursts would need 56.
    ps.emission.bursts = {Engine::ParticleBurst{0.0f, {28.0f, 28.0f}, 1, 0.01f}};
    ps.shape.shapeType = Engine::ParticleShapeType::Cone;
    ps.shape.angle = 35.0f;
    ps.shape.radius = 0.5f;
    ps.colorOverLifetime.enabled = true;
    return ps;
}

}  // namespace

void BuildCharacterVFX(CharacterVFXService& service, Engine::GameObject& parent) {
    // Both bursts share this one material; their different colours come from each system's start
    // colour.
    auto material = std::make_shared<Engine::Material>("particles");
    material->SetBlend(Engine::BlendMode::Additive);
    material->SetDoubleSided(true);
    service._positiveVFX =
        &Burst(parent, "PositiveVFX", {0.3f, 0.9f, 1.0f, 1.0f}, {0.4f, 1.0f, 0.5f, 1.0f}, material);
    service._negativeVFX = &Burst(parent, "NegativeVFX", {1.0f, 0.25f, 0.2f, 1.0f},
                                  {1.0f, 0.55f, 0.2f, 1.0f}, material);
}

}  // namespace Zorbit
