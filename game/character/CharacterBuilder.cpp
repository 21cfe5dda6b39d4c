#include "game/character/CharacterBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Primitives.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/level/Level.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/PrimitivePart.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunsService.h"

namespace Zorbit {

namespace {

const glm::vec4 kShirt{0.16f, 0.62f, 1.0f, 1.0f};
const glm::vec4 kTrousers{0.28f, 0.26f, 0.62f, 1.0f};
const glm::vec4 kSkin{1.0f, 0.80f, 0.62f, 1.0f};
const glm::vec4 kCap{1.0f, 0.30f, 0.36f, 1.0f};
const glm::vec4 kEyeWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kPupil{0.08f, 0.08f, 0.14f, 1.0f};

constexpr float kHeadHeight = 1.52f;

std::shared_ptr<const Engine::Mesh> Share(Engine::Mesh mesh) {
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

Engine::Transform& AddChild(Engine::Transform& parent, const char* name,
                            const glm::vec3& localPosition) {
    Engine::GameObject& child = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    return child.GetTransform();
}

void BuildLook(Engine::Transform& look) {
    const auto limb = Share(Engine::Primitives::Capsule(0.1f, 0.7f, 12));
    for (float side : {-1.0f, 1.0f}) {
        AddPrimitivePart(look, "Leg", limb, kTrousers, {{0.13f * side, 0.36f, 0.0f}});
    }
    // Both arms reach forwards to the gun, held at the right hip so that the camera behind the
    // runner sees it beside the body.
    AddPrimitivePart(look, "Arm", limb, kShirt,
                     {{0.34f, 1.02f, 0.2f}, {75.0f, 0.0f, 0.0f}, glm::vec3(0.85f)});
    AddPrimitivePart(look, "Arm", limb, kShirt,
                     {{-0.12f, 1.02f, 0.24f}, {75.0f, 35.0f, 0.0f}, glm::vec3(0.85f)});
    AddPrimitivePart(look, "Torso", Share(Engine::Primitives::Capsule(0.3f, 0.85f, 20)), kShirt,
                     {{0.0f, 0.98f, 0.0f}});
    AddPrimitivePart(look, "Head", Share(Engine::Primitives::UvSphere(0.3f, 24, 16)), kSkin,
                     {{0.0f, kHeadHeight, 0.0f}});
    AddPrimitivePart(look, "Cap", Share(Engine::Primitives::Cylinder(0.31f, 0.12f, 24)), kCap,
                     {{0.0f, kHeadHeight + 0.2f, 0.0f}});
    AddPrimitivePart(look, "Peak", Share(Engine::Primitives::Box({0.36f, 0.04f, 0.22f})), kCap,
                     {{0.0f, kHeadHeight + 0.16f, 0.26f}});
    const auto eye = Share(Engine::Primitives::UvSphere(0.08f, 14, 10));
    const auto pupil = Share(Engine::Primitives::UvSphere(0.04f, 10, 8));
    for (float side : {-1.0f, 1.0f}) {
        AddPrimitivePart(look, "Eye", eye, kEyeWhite, {{0.11f * side, kHeadHeight + 0.05f, 0.25f}});
        AddPrimitivePart(look, "Pupil", pupil, kPupil,
                         {{0.11f * side, kHeadHeight + 0.05f, 0.32f}});
    }
}

}  // namespace

CharcterService& BuildCharacter(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("Character");
    Engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
    Engine::Transform& bodyTransform = body.GetTransform();

    BuildLook(AddChild(bodyTransform, "Look", glm::vec3(0.0f)));
    Engine::Transform& eyeTarget = AddChild(bodyTransform, "EyeTarget", {0.0f, kHeadHeight, 0.2f});
    Engine::Transform& hands = AddChild(bodyTransform, "Hands", {0.4f, 1.08f, 0.5f});
    Engine::Transform& muzzle = AddChild(hands, "Muzzle", {0.0f, 0.03f, 0.55f});

    auto& character = body.AddComponent<Character>();
    character._eyeTarget = &eyeTarget;
    auto& trigger = body.AddComponent<CharacterTrigger>();
    body.AddComponent<Engine::TriggerBody>();
    body.AddComponent<Engine::CapsuleCollider>(0.45f, 1.8f, 1, glm::vec3(0.0f, 0.9f, 0.0f))
        .SetIsTrigger(true);
    body.AddComponent<Engine::BlobShadow>().size = 1.1f;

    auto& shootLine = hands.GetGameObject().AddComponent<ShootLine>();
    shootLine._startPoint = &muzzle;

    auto& agent = root.AddComponent<CharacterAgent>();
    agent._character = &character;
    auto& controller = root.AddComponent<CharacterController>();
    controller._agent = &agent;
    controller._horizontalSpeed = 6.0f;
    controller._screenArea = 0.8f;
    auto& shooter = root.AddComponent<CharacterShooter>();
    shooter._shootLine = &shootLine;
    auto& guns = root.AddComponent<WaterGunsService>();
    guns._gunContainer = &hands;
    guns._waterShooter = &shootLine;
    guns._shooter = &shooter;
    guns.Setup(Level::GunsSettingsData{});

    auto& service = root.AddComponent<CharcterService>();
    service._characterAgent = &agent;
    service._controller = &controller;
    service._shooter = &shooter;
    service._character = &character;
    service._characterTrigger = &trigger;
    service._waterGunService = &guns;
    service._shootLine = &shootLine;
    return service;
}

}  // namespace Zorbit
