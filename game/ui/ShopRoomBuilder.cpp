/*
 * Builds the room's object tree in code and wires its components to each other by pointer. Places
 * are relative to the parent, so moving the root moves the whole room, camera and light points
 * included. Heights depend on each other: the discs stand on the floor's top at 0, and the studs
 * and the head container are set by the turntable's top at 0.3. The root is switched off last, and
 * the returned ShopRoom is what switches it on again.
 */
#include "game/ui/ShopRoomBuilder.h"

#include <memory>
#include <string>

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/ui/ShopRoom.h"
#include "game/ui/ShopRoomHeadContainer.h"
#include "game/ui/ShopRoomHeadContainerRotator.h"
#include "game/ui/ShopRoomHeadShouter.h"
#include "game/ui/ShopVFX.h"

namespace Zorbit {

namespace {

using Engine::GameObject;

// Far off the tracks, which start at the origin and run along +z.
const glm::vec3 kRoomPosition{400.0f, 0.0f, 0.0f};
const glm::vec4 kSky{0.55f, 0.42f, 0.9f, 1.0f};
const glm::vec4 kFloor{0.78f, 0.7f, 0.95f, 1.0f};
const glm::vec4 kTurntable{1.0f, 0.82f, 0.35f, 1.0f};
const glm::vec4 kTurntableRim{0.85f, 0.55f, 0.2f, 1.0f};
// The camera stands in front of the turntable, a little above, so the head sits in the upper
// part of a portrait screen, above the shop's table.
const glm::vec3 kCameraPosition{0.0f, 1.2f, 8.0f};
// Aiming below the floor tilts the view down by about 20 degrees (a drop of 2.95 over 8 units).
// The turntable's top lies only about 6 degrees below the camera's level, so it appears well above
// the middle of the screen.
const glm::vec3 kCameraLookAt{0.0f, -1.75f, 0.0f};
const glm::vec3 kLightEuler{35.0f, 160.0f, 0.0f};
constexpr int kStuds = 10;

GameObject& Child(GameObject& parent, const std::string& name, const glm::vec3& position) {
    GameObject& child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(position);
    return child;
}

void AddDisc(GameObject& parent, const std::string& name, float radius, float height, float y,
             const glm::vec4& color) {
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", color);
    Child(parent, name, {0.0f, y, 0.0f})
        .AddComponent<Engine::MeshRenderer>(
            std::make_shared<const Engine::Mesh>(Engine::Primitives::Cylinder(radius, height, 48)),
            material);
}

void AddPoof(GameObject& container, ShopVFX& vfx) {
    GameObject& object = Child(container, "Poof", {0.0f, 0.9f, 0.0f});
    auto& ps = object.AddComponent<Engine::ParticleSystem>();
    // Nothing plays until ShopVFX is told to, which the head container does each time it puts up a
    // new head.
    ps.main.playOnAwake = false;
    ps.main.looping = false;
    ps.main.duration = 0.6f;
    ps.main.startLifetime = {0.35f, 0.7f};
    ps.main.startSpeed = {1.5f, 3.0f};
    ps.main.startSize = {0.35f, 0.7f};
    ps.main.startColor =
        Engine::MinMaxColor::Between({1.0f, 1.0f, 1.0f, 0.9f}, {0.95f, 0.9f, 1.0f, 0.8f});
    // In world space the puffs already in the air stay where they are when the turntable, an
    // ancestor of this object, is turned.
    ps.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    // With no steady emission the burst below is the only source of particles, so the effect is
    // one puff and not a stream.
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {Engine::ParticleBurst{0.0f, {26.0f, 26.0f}, 1, 0.01f}};
    ps.shape.shapeType = Engine::ParticleShapeType::Sphere;
    ps.shape.radius = 0.7f;
    ps.velocityOverLifetime.enabled = true;
    ps.velocityOverLifetime.drag = 3.0f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.start = glm::vec4(1.0f);
    // Only the alpha differs from the start colour, so a puff fades out over its life instead of
    // vanishing at full strength.
    ps.colorOverLifetime.end = {1.0f, 1.0f, 1.0f, 0.0f};
    vfx.SetPoofEffect(&ps);
}

}  // namespace

ShopRoom& BuildShopRoom(Engine::Scene& scene) {
    // BakeShopHeadIcons looks for this name among the scene's roots, so the room has to stay a
    // root object and keep the name.
    GameObject& root = scene.CreateGameObject("ShopRoom");
    root.GetTransform().SetPosition(kRoomPosition);
    AddDisc(root, "Floor", 14.0f, 0.1f, -0.05f, kFloor);

    GameObject& turntable = Child(root, "Turntable", glm::vec3(0.0f));
    // The rim is wider but lower than the base: it shows as a ring 0.2 wide whose top, at 0.22,
    // lies 0.08 below the base's top at 0.3.
    AddDisc(turntable, "Rim", 1.75f, 0.22f, 0.11f, kTurntableRim);
    AddDisc(turntable, "Base", 1.55f, 0.3f, 0.15f, kTurntable);
    // Studs round the top, so the player sees the turntable turn under the drag.
    auto stud = std::make_shared<Engine::Material>("lit");
    stud->SetColor("_BaseColor", kTurntableRim);
    // One mesh and one material serve every stud, so recolouring the material recolours them all.
    auto studMesh = std::make_shared<const Engine::Mesh>(Engine::Primitives::UvSphere(0.09f));
    for (int i = 0; i < kStuds; ++i) {
        // Ten studs stand 36 degrees apart: stud 0 at (0, 0.31, 1.3), stud 1 at about (0.76, 0.31,
        // 1.05). The circle of 1.3 keeps them inside the base's radius of 1.55, and the centre at
        // 0.31 leaves a little over half of each 0.09 sphere above the top.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kStuds;
        Child(turntable, "Stud" + std::to_string(i),
              {1.3f * std::sin(angle), 0.31f, 1.3f * std::cos(angle)})
            .AddComponent<Engine::MeshRenderer>(studMesh, stud);
    }
    // The rotator sits on the turntable and not on the root, so the discs, the studs and the head
    // turn while the camera and light points stay still.
    auto& rotator = turntable.AddComponent<ShopRoomHeadContainerRotator>();
    rotator.SetSettings({.StartRotation = glm::vec3(0.0f),
                         .RotationTimeout = 2.5f,
                         .RotationSensitivity = 360.0f,
                         .ResetDuration = 0.6f});

    // The height is that of the base's top; change it together with the base's height, or the head
    // floats or sinks.
    GameObject& headPlace = Child(turntable, "HeadContainer", {0.0f, 0.3f, 0.0f});
    auto& container = headPlace.AddComponent<ShopRoomHeadContainer>();
    // No pointer to this goes to the container, which searches its children for a ShopVFX, so the
    // object must stay below the head container.
    GameObject& vfxObject = Child(headPlace, "ShopVFX", glm::vec3(0.0f));
    AddPoof(vfxObject, vfxObject.AddComponent<ShopVFX>());
    auto& shouter = headPlace.AddComponent<ShopRoomHeadShouter>();
    shouter.SetContainer(&container);
    shouter.SetSettings({2.5f, 5.5f}, 0.8f,
                        {.MouthOpenPercent = 1.0f,
                         .MouthOpenDuration = 0.15f,
                         .ScreamDuration = 0.9f,
                         .JumpPower = 0.35f,
                         .JumpFallDuration = 0.35f});

    GameObject& cameraPoint = Child(root, "CameraPoint", kCameraPosition);
    // LookRotation takes a direction, not a point, hence the difference. Both constants are in the
    // root's space, and the point is a direct child of the root, so the result can be used as a
    // local rotation.
    cameraPoint.GetTransform().SetLocalRotation(
        Engine::Quaternion::LookRotation(kCameraLookAt - kCameraPosition, {0.0f, 1.0f, 0.0f}));
    GameObject& lightPoint = Child(root, "LightPoint", glm::vec3(0.0f, 4.0f, 0.0f));
    lightPoint.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(kLightEuler));

    auto& room = root.AddComponent<ShopRoom>();
    // Filled by position, so the order must match ShopRoom::Parts. Swapping the first two would
    // still compile, as both are Transform pointers.
    room.SetParts({&cameraPoint.GetTransform(), &lightPoint.GetTransform(), &container, &rotator});
    room.SetSkyColor(kSky);
    root.SetActive(false);
    return room;
}

}  // namespace Zorbit
