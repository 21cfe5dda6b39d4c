#include "game/presentation/Confetti.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace Zorbit {

void Confetti::Show() {
    GetGameObject().SetActive(true);
    for (Engine::ParticleSystem* layer : Layers()) layer->Play();
}

void Confetti::Hide() {
    for (Engine::ParticleSystem* layer : Layers()) {
        layer->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    GetGameObject().SetActive(false);
}

Engine::ParticleSystem& Confetti::VFX() {
    if (!_vfxAlive.IsAlive()) {
        _vfx = GetGameObject().GetComponent<Engine::ParticleSystem>();
        if (!_vfx) throw std::logic_error("Confetti: no ParticleSystem on its object");
        _vfxAlive = _vfx->GetAliveToken();
    }
    return *_vfx;
}

std::vector<Engine::ParticleSystem*> Confetti::Layers() {
    Engine::ParticleSystem& own = VFX();
    std::vector<Engine::ParticleSystem*> layers{&own};
    for (Engine::ParticleSystem* layer :
         GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (layer != &own) layers.push_back(layer);
    }
    return layers;
}

namespace {

// Where the confetti hangs in the rig's space: above the top edge of a portrait view, about
// 9 units in front of the camera, with a sheet wide enough to cover the view's width.
constexpr glm::vec3 kRigPosition{0.0f, 6.2f, 9.0f};
constexpr glm::vec3 kSheetSize{6.6f, 2.5f, 0.5f};

// Two close, bright colours per layer: each piece takes a random blend of its layer's pair,
// so the layers together give a rain of distinct hues.
struct Palette {
    glm::vec4 a, b;
};
constexpr std::array<Palette, 5> kPalettes{{
    {{1.00f, 0.22f, 0.45f, 1.0f}, {1.00f, 0.35f, 0.30f, 1.0f}},  // pink to coral
    {{1.00f, 0.84f, 0.10f, 1.0f}, {1.00f, 0.62f, 0.08f, 1.0f}},  // lemon to orange
    {{0.10f, 0.80f, 1.00f, 1.0f}, {0.20f, 0.45f, 1.00f, 1.0f}},  // sky to royal blue
    {{0.35f, 0.92f, 0.35f, 1.0f}, {0.70f, 0.95f, 0.20f, 1.0f}},  // green to lime
    {{0.70f, 0.35f, 1.00f, 1.0f}, {0.95f, 0.40f, 1.00f, 1.0f}},  // violet to magenta
}};

// A paper strip twice as wide as high, with a soft edge: the pieces read as confetti, not as
// the round dots the particle shader draws without a texture.
std::shared_ptr<Engine::Texture> StripTexture() {
    constexpr int kSize = 16;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        const bool inside = y >= 4 && y < 12;
        const bool edge = y == 4 || y == 11;
        for (int x = 0; x < kSize; ++x) {
            const std::size_t i = static_cast<std::size_t>((y * kSize + x) * 4 + 3);
            pixels[i] = static_cast<std::uint8_t>(inside ? (edge ? 140 : 255) : 0);
        }
    }
    return std::make_shared<Engine::Texture>(kSize, kSize, std::move(pixels));
}

void SetUpLayer(Engine::ParticleSystem& ps, const Palette& palette,
                const std::shared_ptr<Engine::Material>& material) {
    auto& main = ps.main;
    main.duration = 3.0f;
    main.looping = true;
    main.playOnAwake = false;
    main.startLifetime = {5.0f, 6.0f};
    main.startSpeed = {1.0f, 3.0f};
    main.startSize = {0.22f, 0.34f};
    main.startColor = Engine::MinMaxColor::Between(palette.a, palette.b);
    main.startRotation = {0.0f, 360.0f};
    main.gravityModifier = 0.46f;
    main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    main.maxParticles = 200;

    auto& emission = ps.emission;
    emission.rateOverTime = 22.0f;
    // An opening pop of pieces on every cycle keeps the rain from looking thin.
    emission.bursts = {Engine::ParticleBurst{0.0f, {14.0f, 20.0f}, 1, 0.01f}};

    auto& shape = ps.shape;
    shape.shapeType = Engine::ParticleShapeType::Box;
    shape.boxSize = kSheetSize;

    // Paper flutters: air drag holds the fall to an even speed, about 4.5 units a second, so
    // the pieces cross the view and land on the track in front of the runner.
    ps.velocityOverLifetime.enabled = true;
    ps.velocityOverLifetime.drag = 1.0f;
    ps.velocityOverLifetime.limit = 5.0f;
    ps.velocityOverLifetime.dampen = 0.5f;

    ps.SetSharedMaterial(material);
}

Engine::Transform* DefaultParent(Engine::Scene& scene) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || &camera->GetGameObject().GetScene() != &scene) return nullptr;
    Engine::Transform& cameraTransform = camera->GetTransform();
    return cameraTransform.GetParent() ? cameraTransform.GetParent() : &cameraTransform;
}

}  // namespace

Confetti& BuildConfetti(Engine::Scene& scene, Engine::Transform* parent) {
    if (!parent) parent = DefaultParent(scene);
    Engine::GameObject& root = scene.CreateGameObject("Confetti", parent);
    root.SetActive(false);
    root.GetTransform().SetLocalPosition(kRigPosition);
    // Emission runs along the object's forward: turned to point down in the rig's space.
    root.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));

    auto material = std::make_shared<Engine::Material>("particles");
    material->SetBlend(Engine::BlendMode::Alpha);
    material->SetDoubleSided(true);
    material->SetTexture("_BaseMap", StripTexture());

    SetUpLayer(root.AddComponent<Engine::ParticleSystem>(), kPalettes[0], material);
    for (std::uint32_t i = 1; i < kPalettes.size(); ++i) {
        Engine::GameObject& layer =
            scene.CreateGameObject("Confetti Layer " + std::to_string(i), &root.GetTransform());
        SetUpLayer(layer.AddComponent<Engine::ParticleSystem>(), kPalettes[i], material);
    }
    return root.AddComponent<Confetti>();
}

}  // namespace Zorbit
