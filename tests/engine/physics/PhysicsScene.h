/*
 * Each test gets its own scene and a reset of the global engine state, then builds objects through
 * helpers that return references for further changes.
 */
#pragma once
// Test helpers: a fixture scene with short-hands for placing colliders.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/Journal.h"

namespace EngineTest {

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Globals outlive a single test, so names or other state left by an earlier one would leak
        // into this one without these resets.
        ResetEngineGlobals();
        Engine::LayerMask::ClearNames();
    }

    Engine::GameObject& Place(const std::string& name, const glm::vec3& position,
                              Engine::GameObject* parent = nullptr) {
        Engine::GameObject& go =
            scene.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        // Set after the parent is attached and in world space, so a parent's own offset does not
        // shift the requested position.
        go.GetTransform().SetPosition(position);
        return go;
    }
    Engine::BoxCollider& Box(const std::string& name, const glm::vec3& position,
                             const glm::vec3& size = glm::vec3(1.0f), bool trigger = false) {
        auto& c = Place(name, position).AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), size);
        // The collider is added as solid first and becomes a trigger only here.
        c.SetIsTrigger(trigger);
        return c;
    }
    Engine::SphereCollider& Sphere(const std::string& name, const glm::vec3& position,
                                   float radius = 0.5f, bool trigger = false) {
        auto& c = Place(name, position).AddComponent<Engine::SphereCollider>(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    // Runs one whole frame, including the end at which pending Destroy calls take effect.
    void Step() { Engine::HeadlessLoop::Step(scene); }

    Engine::Scene scene;
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace EngineTest
