/*
 * Plays one-shot particle effects from pools that grow on demand, and builds the scene objects and
 * templates for them. PlayEffect looks for an idle instance of the type and restarts it; if all
 * are busy, it instantiates the type's template under the pool transform and remembers the result.
 * BuildVFXService must fill the templates and the pool before the first PlayEffect. The latest
 * service to awake is kept as the static instance.
 */
#include "game/presentation/VFXService.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace Zorbit {

VFXService* VFXService::_instance = nullptr;

std::string ToString(VFXService::EffectType type) {
    switch (type) {
        case VFXService::EffectType::Confetti: return "Confetti";
        case VFXService::EffectType::MoneyCoin: return "MoneyCoin";
        case VFXService::EffectType::MoneyCoinShower: return "MoneyCoinShower";
    }
    // Reached for values outside the enumerators, so the warning in PlayEffect can still print
    // them as numbers.
    return std::to_string(static_cast<int>(type));
}

void VFXService::Awake() {
    _instance = this;
}

void VFXService::OnDestroy() {
    // Cleared only by its current holder, so destroying an older service does not unregister a
    // newer one.
    if (_instance == this) _instance = nullptr;
}

namespace {

// An effect is idle only when no particle system on it or below it is alive; one without particle
// systems counts as idle.
bool IsStopped(const Engine::GameObject& effect) {
    for (Engine::ParticleSystem* system :
         effect.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (system->IsAlive()) return false;
    }
    return true;
}

void PlayAll(Engine::GameObject& effect) {
    for (Engine::ParticleSystem* system :
         effect.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        system->Play();
    }
}

}  // namespace

void VFXService::PlayEffect(EffectType type, const glm::vec3& position, const glm::quat& rotation,
                            float offsetY) {
    // The offset goes along world up, whatever the rotation: (1, 0, 4) with offsetY 2 becomes (1,
    // 2, 4).
    const glm::vec3 at = position + glm::vec3(0.0f, 1.0f, 0.0f) * offsetY;
    const auto index = static_cast<std::size_t>(type);
    auto list = _allEffectsDictionary.find(type);
    if (list == _allEffectsDictionary.end()) {
        // The range is checked only while the type has no list yet. A list therefore proves that
        // its index was valid once, and effectTemplates must not shrink afterwards.
        if (static_cast<int>(type) < 0 || index >= effectTemplates.size()) {
            Engine::Log::Warning("VFXService: no effect template for " + ToString(type));
            return;
        }
        list = _allEffectsDictionary.emplace(type, std::vector<Engine::GameObject*>{}).first;
    }
    for (Engine::GameObject* effect : list->second) {
        if (IsStopped(*effect)) {
            effect->GetTransform().SetPosition(at);
            PlayAll(*effect);
            return;
        }
    }
    // Reached when every instance of this type is still alive. Three overlapping plays of one type
    // thus leave three instances for reuse.
    Engine::GameObject& made =
        GetGameObject().GetScene().Instantiate(effectTemplates[index], at, rotation, effectsPool);
    list->second.push_back(&made);
    PlayAll(made);
}

const std::vector<Engine::GameObject*>& VFXService::Effects(EffectType type) const {
    // Static, so the reference returned for a type that was never played stays valid.
    static const std::vector<Engine::GameObject*> kNone;
    const auto list = _allEffectsDictionary.find(type);
    return list != _allEffectsDictionary.end() ? list->second : kNone;
}

namespace {

std::shared_ptr<Engine::Material> ParticleMaterial() {
    auto material = std::make_shared<Engine::Material>("particles");
    material->SetBlend(Engine::BlendMode::Alpha);
    material->SetDoubleSided(true);
    return material;
}

// A one-shot burst: `count` pieces thrown along the effect's forward in a cone.
void SetUpBurst(Engine::ParticleSystem& ps, const std::shared_ptr<Engine::Material>& material,
                Engine::MinMaxColor color, float count, Engine::MinMaxFloat speed,
                Engine::MinMaxFloat size, float gravity, float cone) {
    ps.SetSharedMaterial(material);
    ps.main.duration = 0.5f;
    ps.main.looping = false;
    // Playing is left to PlayAll, which starts new and reused instances alike.
    ps.main.playOnAwake = false;
    ps.main.startLifetime = {1.2f, 1.8f};
    ps.main.startSpeed = speed;
    ps.main.startSize = size;
    ps.main.startColor = color;
    ps.main.startRotation = {0.0f, 360.0f};
    ps.main.gravityModifier = gravity;
    ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    // The limit stays above the burst size: 40 pieces give a limit of 48.
    ps.main.maxParticles = static_cast<int>(count) + 8;
    ps.emission.rateOverTime = 0.0f;
    // With the rate at zero, the burst alone emits; its equal bounds fix the number of pieces.
    ps.emission.bursts = {Engine::ParticleBurst{0.0f, {count, count}, 1, 0.01f}};
    ps.shape.shapeType = Engine::ParticleShapeType::Cone;
    ps.shape.angle = cone;
    ps.shape.radius = 0.3f;
    ps.colorOverLifetime.enabled = true;
    ps.velocityOverLifetime.enabled = true;
    ps.velocityOverLifetime.drag = 1.5f;
}

}  // namespace

VFXService& BuildVFXService(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("VFX");
    Engine::GameObject& pool = scene.CreateGameObject("Effects", &root.GetTransform());
    // One material serves all three templates; the lambdas share its ownership, so it lives on
    // after this function returns.
    auto material = ParticleMaterial();
    const glm::vec4 gold(1.0f, 0.82f, 0.18f, 1.0f);
    const glm::vec4 paleGold(1.0f, 0.93f, 0.55f, 1.0f);
    std::vector<Engine::Template> templates;
    // PlayEffect uses the EffectType value as the index into this list, so the order of these
    // entries must match the enum's values.
    templates.emplace_back("Confetti Burst", [material](Engine::GameObject& effect) {
        SetUpBurst(
            effect.AddComponent<Engine::ParticleSystem>(), material,
            Engine::MinMaxColor::Between({1.0f, 0.3f, 0.45f, 1.0f}, {0.3f, 0.8f, 1.0f, 1.0f}),
            40.0f, {6.0f, 11.0f}, {0.15f, 0.3f}, 0.9f, 35.0f);
    });
    templates.emplace_back("Coin Burst", [material, gold, paleGold](Engine::GameObject& effect) {
        SetUpBurst(effect.AddComponent<Engine::ParticleSystem>(), material,
                   Engine::MinMaxColor::Between(gold, paleGold), 14.0f, {3.0f, 6.0f}, {0.2f, 0.35f},
                   1.2f, 30.0f);
    });
    templates.emplace_back("Coin Shower", [material, gold, paleGold](Engine::GameObject& effect) {
        Engine::ParticleSystem& ps = effect.AddComponent<Engine::ParticleSystem>();
        SetUpBurst(ps, material, Engine::MinMaxColor::Between(gold, paleGold), 60.0f, {0.5f, 2.0f},
                   {0.3f, 0.5f}, 0.6f, 60.0f);
        // These overrides must follow SetUpBurst, which writes 0.3 and 1.2 to 1.8 into the same
        // fields. The wider cone base and longer life spread the shower out.
        ps.shape.radius = 6.0f;
        ps.main.startLifetime = {2.5f, 3.5f};
    });
    // Awake reads neither of the fields set below, so they may be filled after the component is
    // added.
    VFXService& service = root.AddComponent<VFXService>();
    service.effectsPool = &pool.GetTransform();
    service.effectTemplates = std::move(templates);
    return service;
}

}  // namespace Zorbit
