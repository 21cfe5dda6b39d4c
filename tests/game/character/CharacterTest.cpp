/*
 * Checks the dive of the runner's body into a target and the way back from it, without the
 * container or any game service. A scene holds a parent object with the body as its child, and the
 * tests step frames to play the dive's tween, reading the transform midway and at the end. Tweens
 * and engine globals are shared by the whole process, so they are reset on both sides of each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenManager.h"
#include "game/character/Character.h"
#include "tests/engine/core/Journal.h"

namespace {

class DiveFixture : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        scene = std::make_unique<Engine::Scene>();
        Engine::GameObject& runner = scene->CreateGameObject("Runner");
        // The parent stands away from the origin so that local and world positions differ;
        // otherwise a reset to the wrong one would go unnoticed.
        runner.GetTransform().SetPosition({0, 0, 20});
        body = &scene->CreateGameObject("Body", &runner.GetTransform())
                    .AddComponent<Zorbit::Character>();
    }
    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    Engine::Transform& Body() { return body->GetTransform(); }

    std::unique_ptr<Engine::Scene> scene;
    Zorbit::Character* body = nullptr;
};

TEST_F(DiveFixture, DiveEasesInCubicAsOneAndEndsInsideTheTargetShrunkAndTurned) {
    const glm::vec3 start = Body().Position();
    const glm::vec3 head = start + glm::vec3(0, 0, 4);
    bool completed = false;
    body->DiveIn(head)->OnComplete([&] { completed = true; });
    // Half of the one-second dive. The eased progress is 0.125, so the body has moved 0.5 of its 4
    // units and its scale is 0.875.
    Frames(30);
    // In-cubic over the whole dive: a quarter of the way at 0.5^3 = 1/8.
    EXPECT_NEAR(Body().Position().z - start.z, 4.0f / 8.0f, 1e-3f);
    EXPECT_NEAR(Body().LocalScale().x, 1.0f - 1.0f / 8.0f, 1e-3f);
    EXPECT_FALSE(completed);
    Frames(30);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(glm::distance(Body().Position(), head), 0.0f, 1e-4f);
    EXPECT_EQ(Body().LocalScale(), glm::vec3(0.0f));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped and 1 means equal.
    const float alignment =
        std::abs(glm::dot(Body().Rotation(), Engine::Quaternion::Euler({180.0f, 0.0f, 0.0f})));
    EXPECT_NEAR(alignment, 1.0f, 1e-4f);
}

TEST_F(DiveFixture, ResetupUndoesADiveRelativeToTheParent) {
    body->DiveIn({3, 1, 25});
    Frames(60);
    body->Resetup();
    EXPECT_EQ(Body().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Body().LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(std::abs(Body().LocalRotation().w), 1.0f, 1e-6f);
    EXPECT_EQ(Body().Position(), glm::vec3(0, 0, 20));
}

TEST_F(DiveFixture, DestroyedBodyEndsItsDiveWithoutCompleting) {
    bool completed = false;
    body->DiveIn({0, 0, 30})->OnComplete([&] { completed = true; });
    // Stops the dive after 10 of its 60 frames; the 60 that follow would be more than enough to
    // complete it.
    Frames(10);
    Engine::Destroy(body->GetGameObject());
    Frames(60);
    EXPECT_FALSE(completed);
}

}  // namespace
