#pragma once
// ShootingFixture: a gun at the origin facing +z with a ShootLine of five rays, and helpers that
// place real colliders in front of it. Editor values are chosen so the tests can reason in round
// numbers: distance 2 .. 10 m, angle 0 .. 90 degrees, cooldown 0.125 .. 0.5 s (exact in binary,
// as are the frame steps the tests use). Frames are stepped by hand (Frame(dt)).

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterShootable.h"
#include "tests/engine/core/Journal.h"

namespace ShootingTest {

class ShootingFixture : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        gun = &scene->CreateGameObject("Gun");
        line = &gun->AddComponent<Zorbit::ShootLine>();
        line->_startPoint = &gun->GetTransform();
        line->_raycastLinesCount = 5;
        line->_minMaxDistance = {2.0f, 10.0f};
        line->_minMaxAngle = {0.0f, 90.0f};
        line->_minMaxCooldown = {0.125f, 0.5f};
    }
    void TearDown() override {
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    // One frame of `dt` scaled seconds.
    void Frame(double dt) {
        Engine::Time::Advance(dt);
        scene->Frame();
    }

    // A box collider of `size` at `position`, optionally carrying a WaterShootable.
    Engine::GameObject& Box(const char* name, const glm::vec3& position, const glm::vec3& size) {
        Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), size);
        return object;
    }
    Zorbit::WaterShootable& Target(const char* name, const glm::vec3& position,
                                   const glm::vec3& size = glm::vec3(1.0f)) {
        return Box(name, position, size).AddComponent<Zorbit::WaterShootable>();
    }
    // A wall across the whole fan at `z`, wide enough for every ray up to a 90 degree fan.
    Zorbit::WaterShootable& WallTarget(float z = 3.0f) {
        return Target("Wall", {0.0f, 0.0f, z}, {20.0f, 1.0f, 0.5f});
    }

    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* gun = nullptr;
    Zorbit::ShootLine* line = nullptr;
};

}  // namespace ShootingTest
