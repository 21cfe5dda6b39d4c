#include "game/shooting/WaterGunsService.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/PrimitivePart.h"
#include "game/shooting/ShootLine.h"

namespace Zorbit {

namespace {

const glm::vec4 kBodyColor{0.98f, 0.55f, 0.12f, 1.0f};
const glm::vec4 kNozzleColor{0.25f, 0.30f, 0.45f, 1.0f};
const glm::vec4 kTankColor{0.35f, 0.75f, 1.0f, 1.0f};

}  // namespace

void WaterGunsService::Setup(const Level::GunsSettingsData& settings) {
    _settings = settings;
    const Level::GunsSettingsData::GunTraits& traits = settings.Traits;
    if (_waterShooter) {
        _waterShooter->SetDistance(traits.Distance);
        _waterShooter->SetDensity(traits.Density);
        _waterShooter->SetAngle(traits.Angle);
        _waterShooter->SetRate(traits.Rate);
        const std::size_t count =
            std::min(traits.Colors.size(), static_cast<std::size_t>(ShootLine::kJetColorCount));
        _waterShooter->SetColor({traits.Colors.begin(), traits.Colors.begin() + count});
    }
    if (_shooter) _shooter->SetIsPoopJet(false);
    if (!CurrentGun()) BuildGun();
    if (_tank && !settings.Traits.Colors.empty()) {
        _tank->SetColor("_BaseColor", settings.Traits.Colors.front());
    }
}

Engine::Transform* WaterGunsService::CurrentGun() const {
    return _gunToken ? _gun : nullptr;
}

void WaterGunsService::BuildGun() {
    Engine::Transform& parent = _gunContainer ? *_gunContainer : GetTransform();
    Engine::GameObject& gun = GetGameObject().GetScene().CreateGameObject("WaterGun", &parent);
    Engine::Transform& t = gun.GetTransform();
    // Pointing forwards (+z): a chunky body, a nozzle in front and a round tank on top.
    AddPrimitivePart(t, "Body",
                     std::make_shared<Engine::Mesh>(
                         Engine::Primitives::RoundedBox({0.22f, 0.24f, 0.55f}, 0.08f, 3)),
                     kBodyColor);
    AddPrimitivePart(t, "Nozzle",
                     std::make_shared<Engine::Mesh>(Engine::Primitives::Cylinder(0.06f, 0.3f, 16)),
                     kNozzleColor, {{0.0f, 0.03f, 0.38f}, {90.0f, 0.0f, 0.0f}});
    Engine::MeshRenderer& tank = AddPrimitivePart(
        t, "Tank", std::make_shared<Engine::Mesh>(Engine::Primitives::UvSphere(0.15f, 20, 14)),
        kTankColor, {{0.0f, 0.2f, -0.08f}});
    _tank = tank.GetMaterial();
    _gun = &t;
    _gunToken = gun.GetAliveToken();
}

}  // namespace Zorbit
