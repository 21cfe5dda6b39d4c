/*
 * Gives each test its own scene plus short calls to fill and advance it. SetUp resets shared
 * engine state before the test body, and TearDown resets the render settings again so that changes
 * do not reach later tests. Place creates the object, MakeCamera and MakeBox build on it by adding
 * a component, and Step runs the scene through HeadlessLoop.
 */
#pragma once
// Test helpers: a fixture scene for render components — a fresh scene, clean engine
// globals and render settings, and short-hands for cameras and mesh objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/core/Journal.h"

namespace EngineTest {

class RenderScene : public ::testing::Test {
protected:
    // The members, scene included, are already constructed when this runs.
    void SetUp() override {
        ResetEngineGlobals();
        Engine::RenderSettings::Reset();
        // Equals the default viewport of RecordingRenderer, so both describe the same screen.
        Engine::Camera::SetScreenSize({400, 800});
    }
    void TearDown() override { Engine::RenderSettings::Reset(); }

    Engine::GameObject& Place(const std::string& name, const glm::vec3& position,
                              Engine::GameObject* parent = nullptr) {
        Engine::GameObject& go =
            scene.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        go.GetTransform().SetPosition(position);
        return go;
    }
    // A camera at `position` looking along +z.
    Engine::Camera& MakeCamera(const glm::vec3& position = {0, 0, -10}, bool main = true) {
        auto& camera = Place("Camera", position).AddComponent<Engine::Camera>();
        camera.SetMain(main);
        return camera;
    }
    Engine::MeshRenderer& MakeBox(const std::string& name, const glm::vec3& position,
                                  Engine::GameObject* parent = nullptr) {
        return Place(name, position, parent).AddComponent<Engine::MeshRenderer>(box, lit);
    }
    void Step() { Engine::HeadlessLoop::Step(scene); }

    // box and lit are declared before scene, so they are destroyed after it.
    std::shared_ptr<const Engine::Mesh> box =
        std::make_shared<Engine::Mesh>(Engine::Primitives::Box());
    std::shared_ptr<Engine::Material> lit = std::make_shared<Engine::Material>("lit");
    Engine::Scene scene;
};

// The tolerance applies per axis, so a difference of 0.1 on all three passes at 0.11 although its
// length is about 0.17.
inline void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace EngineTest
