/*
 * Builds the whole runner in code: a body of primitive parts, the gun mount with its water jet and
 * hose, and the components that move him and shoot, wired to each other by plain pointers.
 * BuildCharacter makes the object tree first, since the components need its transforms, then adds
 * the components and connects them, all while the root is inactive. One ShootLine ties the
 * shooting side together: the jet, the hose, the shooter, the guns service and the returned
 * service all point to it. Waking the root and setting up the guns come last.
 */
#include "game/character/CharacterBuilder.h"
#include "game/character/CharacterVFXService.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/level/Level.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/GunTemplates.h"
#include "game/shooting/Hose.h"
#include "game/shooting/PrimitivePart.h"
#include "game/shooting/RopeTubeRenderer.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunView.h"
#include "game/shooting/WaterGunsService.h"
#include "game/shooting/WaterJertView.h"

namespace Zorbit {

namespace {

const glm::vec4 kShirt{0.16f, 0.62f, 1.0f, 1.0f};
const glm::vec4 kTrousers{0.28f, 0.26f, 0.62f, 1.0f};
const glm::vec4 kSkin{1.0f, 0.80f, 0.62f, 1.0f};
const glm::vec4 kCap{1.0f, 0.30f, 0.36f, 1.0f};
const glm::vec4 kEyeWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kPupil{0.08f, 0.08f, 0.14f, 1.0f};
const glm::vec4 kHose{1.0f, 0.84f, 0.18f, 1.0f};

// Height of the head's centre above the feet. The cap, the peak, the eyes and the EyeTarget are
// all placed from it, so they move along when it changes.
constexpr float kHeadHeight = 1.52f;

// Moves the mesh into shared, read-only ownership, so that several parts can use one copy, as the
// legs and arms do with `limb`.
std::shared_ptr<const Engine::Mesh> Share(Engine::Mesh mesh) {
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}

// The new object goes into the parent's own scene, and its position is set in the parent's space.
Engine::Transform& AddChild(Engine::Transform& parent, const char* name,
                            const glm::vec3& localPosition) {
    Engine::GameObject& child = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    return child.GetTransform();
}

void BuildLook(Engine::Transform& look) {
    const auto limb = Share(Engine::Primitives::Capsule(0.1f, 0.7f, 12));
    // The sign mirrors the part across the middle, putting the legs at x -0.13 and 0.13; the eyes
    // below use the same trick.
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
        // The pupil has to stand out of the white to be seen: the eye's front is at 0.25 + 0.08 =
        // 0.33 and the pupil's at 0.32 + 0.04 = 0.36.
        AddPrimitivePart(look, "Pupil", pupil, kPupil,
                         {{0.11f * side, kHeadHeight + 0.05f, 0.32f}});
    }
}

// One of the jet's particle systems: drops thrown forwards (+z) in a cone from the muzzle,
// falling a little, fading at the end of their flight. Emitted by the jet view only.
Engine::ParticleSystem& AddJetSystem(Engine::Transform& muzzle, const char* name,
                                     const std::shared_ptr<Engine::Material>& material,
                                     Engine::MinMaxFloat size, Engine::MinMaxFloat lifetime) {
    // A child of the muzzle, so the drops start there and turn with it.
    Engine::GameObject& object = muzzle.GetGameObject().GetScene().CreateGameObject(name, &muzzle);
    auto& vfx = object.AddComponent<Engine::ParticleSystem>();
    vfx.SetSharedMaterial(material);
    vfx.main.playOnAwake = false;
    vfx.main.startLifetime = lifetime;
    vfx.main.startSize = size;
    vfx.main.startRotation = {0.0f, 360.0f};
    vfx.main.gravityModifier = 0.35f;
    // The jet stays in front of the gun as the runner moves.
    vfx.main.simulationSpace = Engine::ParticleSimulationSpace::Local;
    vfx.main.maxParticles = 600;
    // With no steady rate, drops come only in bursts.
    vfx.emission.rateOverTime = 0.0f;
    vfx.emission.bursts = {Engine::ParticleBurst{0.0f, {3.0f, 3.0f}, 0, 0.1f}};
    vfx.shape.shapeType = Engine::ParticleShapeType::Cone;
    vfx.shape.radius = 0.05f;
    // White at both ends leaves the material's own colour alone; only the alpha falls, from 1 to
    // 0.15. The fade shows because BuildJet gives the material alpha blending.
    vfx.colorOverLifetime.enabled = true;
    vfx.colorOverLifetime.start = glm::vec4(1.0f);
    vfx.colorOverLifetime.end = {1.0f, 1.0f, 1.0f, 0.15f};
    return vfx;
}

void BuildJet(Engine::Transform& muzzle, ShootLine& shootLine) {
    auto material = std::make_shared<Engine::Material>("particles");
    material->SetBlend(Engine::BlendMode::Alpha);
    material->SetDoubleSided(true);
    auto& jet = muzzle.GetGameObject().AddComponent<WaterJertView>();
    jet._shootLine = &shootLine;
    // A wide spread of speeds draws each burst out into a streak of drops.
    jet._startVelocity = {{7.0f, 12.0f}, {16.0f, 26.0f}};
    jet._shapeAngle = {4.0f, 20.0f};
    jet._burstCount = {14.0f, 30.0f};
    // Two layers make up the jet: smaller drops that live a little longer, and a coarser spray
    // that dies sooner. They share one material, so a change to it affects both.
    jet._vfxs = {&AddJetSystem(muzzle, "JetDrops", material, {0.28f, 0.42f}, {0.4f, 0.65f}),
                 &AddJetSystem(muzzle, "JetSpray", material, {0.4f, 0.6f}, {0.35f, 0.55f})};
}

// The hose from the back of the gun down to the ground and along it behind the runner. Its
// rope and tube work in world space, so its object stays at the origin under the root.
void BuildHose(Engine::Transform& root, Engine::Transform& socket, ShootLine& shootLine) {
    Engine::GameObject& object = root.GetGameObject().GetScene().CreateGameObject("Hose", &root);
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", kHose);
    material->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, 0.35f});
    // The tube comes before the rope and the rope before the hose, because each later component is
    // given a pointer to the one before it.
    auto& tube = object.AddComponent<RopeTubeRenderer>(nullptr, material);
    auto& rope = object.AddComponent<BaseRope>();
    // 26 points have 25 gaps of 0.28 between them, so the hose is about 7 m long. Changing either
    // number changes its length.
    rope._pointCount = 26;
    rope._pointDistance = 0.28f;
    rope._firstFreezePoints = 2;
    rope._target = &socket;
    rope._tubeRenderer = &tube;
    rope._tubeGenerator.sides = 10;
    // 72 rings over 25 gaps is nearly three for each gap, which keeps the bends between rope
    // points smooth.
    rope._tubeGenerator.rings = 72;
    rope._tubeGenerator.baseRadius = 0.07f;
    rope._tubeGenerator.caps = true;
    // Climbs from 0 to 1 over the first 0.3 and stays at 1 from there to the end.
    rope._heightCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 6.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    rope._rope._iterationCount = 16;
    rope._rope._frictionA = 0.9f;
    auto& hose = object.AddComponent<Hose>();
    hose._shootable = &shootLine;
    hose._splineMesh = &rope;
    hose._minMaxOffset = {0.1f, 0.16f};
    hose._hoseSize = Engine::AnimationCurve::Linear(0.0f, 2.2f, 1.0f, 3.0f);
}

}  // namespace

// Returns the service that sits on the new root; the scene owns the objects, so the reference
// holds only while the root exists.
CharcterService& BuildCharacter(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("Character");
    // Built asleep, so that every part wakes with its fields set.
    root.SetActive(false);
    // The body is what the CharacterAgent moves along the track, while the agent leaves the root
    // alone. That is why the hose can hang from the root and keep working in world space, and why
    // everything that must travel with the runner belongs under the body.
    Engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
    Engine::Transform& bodyTransform = body.GetTransform();

    BuildLook(AddChild(bodyTransform, "Look", glm::vec3(0.0f)));
    Engine::Transform& eyeTarget = AddChild(bodyTransform, "EyeTarget", {0.0f, kHeadHeight, 0.2f});
    // Sits at the right hip, where both arms of the look reach. The ShootLine and the gun view
    // live on this object.
    Engine::Transform& hands = AddChild(bodyTransform, "Hands", {0.4f, 1.08f, 0.5f});
    Engine::Transform& rotator = AddChild(hands, "GunRotator", glm::vec3(0.0f));
    Engine::Transform& container = AddChild(rotator, "GunContainer", glm::vec3(0.0f));
    // The muzzle and the hose socket hang from the hands and not from the rotator, so turning the
    // gun's rotator moves neither the start of the jet nor the end of the hose.
    Engine::Transform& muzzle = AddChild(hands, "Muzzle", {0.0f, 0.03f, 0.55f});
    Engine::Transform& socket = AddChild(hands, "HoseSocket", {0.0f, -0.02f, -0.2f});

    auto& character = body.AddComponent<Character>();
    character._eyeTarget = &eyeTarget;
    auto& trigger = body.AddComponent<CharacterTrigger>();
    body.AddComponent<Engine::TriggerBody>();
    // The radius of 0.45 equals the default `runnerRadius` in TrackPlannerTuning. Change the two
    // together, or the planner will judge gaps for a body of another width.
    body.AddComponent<Engine::CapsuleCollider>(0.45f, 1.8f, 1, glm::vec3(0.0f, 0.9f, 0.0f))
        .SetIsTrigger(true);
    body.AddComponent<Engine::BlobShadow>().size = 1.1f;
    BuildCharacterVFX(body.AddComponent<CharacterVFXService>(), body);

    // Made before the jet, the hose and the shooter, which all take its address.
    auto& shootLine = hands.GetGameObject().AddComponent<ShootLine>();
    shootLine._startPoint = &muzzle;

    auto& agent = root.AddComponent<CharacterAgent>();
    agent._character = &character;
    auto& gunView = hands.GetGameObject().AddComponent<WaterGunView>();
    gunView._characterAgent = &agent;
    gunView._gunContainer = &container;
    gunView._gunRotator = &rotator;
    BuildJet(muzzle, shootLine);
    BuildHose(root.GetTransform(), socket, shootLine);
    auto& controller = root.AddComponent<CharacterController>();
    controller._agent = &agent;
    controller._horizontalSpeed = 6.0f;
    controller._screenArea = 0.8f;
    auto& shooter = root.AddComponent<CharacterShooter>();
    shooter._shootLine = &shootLine;
    auto& guns = root.AddComponent<WaterGunsService>();
    guns._waterShooter = &shootLine;
    guns._shooter = &shooter;
    guns._gunView = &gunView;

    auto& service = root.AddComponent<CharcterService>();
    service._characterAgent = &agent;
    service._controller = &controller;
    service._shooter = &shooter;
    service._character = &character;
    service._characterTrigger = &trigger;
    service._waterGunService = &guns;
    service._shootLine = &shootLine;

    // Every pointer above has to be set by now, since the parts wake here and may use their fields
    // at once.
    root.SetActive(true);
    Level::GunsSettingsData builtIn;
    builtIn.Storage = &GunTemplates::BuiltInStorage();
    // Comes after the waking, so the guns service is already active when it receives the built-in
    // guns.
    guns.Setup(builtIn);
    return service;
}

}  // namespace Zorbit
