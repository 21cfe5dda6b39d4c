// The advert flask: the jar made for a reward head, its liquid's fill, and what its colliders
// do for the shoot line and the runner.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterTrigger.h"
#include "game/heads/Head.h"
#include "game/shooting/ShootLine.h"
#include "game/track/AdHeadFlask.h"
#include "game/track/AdHeadFlaskFactory.h"
#include "game/track/AdHeadFlaskFactoryConfig.h"
#include "tests/engine/core/Journal.h"

namespace {

using Zorbit::AdHeadFlask;

// A reward head standing at (2, 0, 10) turned 30 degrees, under a "Level" object, and its jar.
class AdHeadFlaskTest : public testing::Test {
protected:
    // Engine globals and tweens are shared between tests, so they are reset before the scene is
    // made. The head gets its place and turn before CreateFor, which takes both over for the jar.
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        scene = std::make_unique<Engine::Scene>();
        level = &scene->CreateGameObject("Level");
        Engine::GameObject& headObject = scene->CreateGameObject("Head", &level->GetTransform());
        headObject.GetTransform().SetPositionAndRotation(
            {2.0f, 0.0f, 10.0f}, Engine::Quaternion::Euler({0.0f, 30.0f, 0.0f}));
        // The head only gives the jar its place: it never starts.
        headObject.SetActive(false);
        head = &headObject.AddComponent<Zorbit::Head>();
        flask = &factory.CreateFor(*head);
    }
    // Subscriptions go first, while the objects they listen to still exist. The scene follows, and
    // the tweens and globals are cleared once nothing in the scene can use them.
    void TearDown() override {
        subscriptions.Dispose();
        scene.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }
    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }

    std::unique_ptr<Engine::Scene> scene;
    Zorbit::AdHeadFlaskFactoryConfig config;
    // Built from config, which therefore has to be declared above it.
    Zorbit::AdHeadFlaskFactory factory{config};
    // The scene owns these objects. The three pointers are good only until TearDown resets it, or
    // until a test destroys the object.
    Engine::GameObject* level = nullptr;
    Zorbit::Head* head = nullptr;
    AdHeadFlask* flask = nullptr;
    Engine::CompositeDisposable subscriptions;
};

TEST_F(AdHeadFlaskTest, TheJarStandsWhereTheHeadStoodUnderItsParentWithTheHeadPointOnTop) {
    Engine::Transform& jar = flask->GetTransform();
    EXPECT_EQ(jar.GetParent(), &level->GetTransform());
    EXPECT_LT(glm::length(jar.Position() - head->GetTransform().Position()), 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; a value near 1 means the same turn.
    EXPECT_GT(std::abs(glm::dot(jar.Rotation(), head->GetTransform().Rotation())), 0.99999f);
    // Measured in the jar's own space, so that the 30 degree turn and the place on the track do
    // not enter into the height.
    const glm::vec3 local = jar.InverseTransformPoint(flask->HeadPoint().Position());
    EXPECT_GT(local.y, 1.5f) << "the head sits on top of the jar";
    EXPECT_NE(&flask->HeadPoint(), &jar);
    EXPECT_EQ(flask->Fill(), 0.0f) << "a new jar is empty";
}

TEST_F(AdHeadFlaskTest, TheLiquidRisesLinearlyToTheFillOverTheDuration) {
    struct Row {
        float factor, duration;
        int frames;
        float expected;
    };
    // Each row starts from where the one before left the liquid.
    const Row rows[] = {
        {0.6f, 0.5f, 15, 0.3f},   // half way
        {0.6f, 0.5f, 30, 0.6f},   // a new fill from 0.3: there at the end
        {1.7f, 0.25f, 15, 1.0f},  // clamped to full
        {0.2f, 0.0f, 1, 0.2f},    // no duration: set on the next frame
        {-1.0f, 1.0f, 60, 0.0f},
    };
    // The loop runs 60 frames a second. In the first row 15 frames are half of 0.5 seconds, so the
    // liquid is half way from 0 to 0.6, at 0.3. The second row starts there and needs its full 30
    // frames. In the third, 1.7 is cut to 1 and reached in 15 frames. The row order is therefore
    // part of the expected numbers.
    for (const Row& row : rows) {
        SCOPED_TRACE("to " + std::to_string(row.factor) + " after " + std::to_string(row.frames));
        flask->SetFill(row.factor, row.duration);
        Frames(row.frames);
        EXPECT_NEAR(flask->Fill(), row.expected, 1e-4f);
    }
}

TEST_F(AdHeadFlaskTest, ALaterFillReplacesOneStillRunning) {
    flask->SetFill(1.0f, 1.0f);
    Frames(30);
    ASSERT_NEAR(flask->Fill(), 0.5f, 1e-4f);
    flask->SetFill(0.2f, 0.25f);
    // Sixty frames outlast both fills: the new one needs 15, and the old one had 30 left and would
    // have ended at 1.
    Frames(60);
    EXPECT_NEAR(flask->Fill(), 0.2f, 1e-4f) << "the first fill no longer drives the liquid";
}

TEST_F(AdHeadFlaskTest, AJarDestroyedWhileFillingIsNotTouchedAgain) {
    flask->SetFill(1.0f, 1.0f);
    Frames(10);
    Engine::Destroy(flask->GetGameObject());
    Frames(60);  // a tween still driving the freed liquid fails under the sanitizer
    // Level had two children, the head and the jar. One left means that the jar is really gone.
    EXPECT_EQ(level->GetTransform().ChildCount(), 1);
}

TEST_F(AdHeadFlaskTest, TheShootLineReachesTheJarsFlaskShootable) {
    Engine::GameObject& gun = scene->CreateGameObject("Gun");
    const glm::vec3 jar = flask->GetTransform().Position();
    // The gun stands 5 units before the jar and 1 above its base, well inside the reach of 8 set
    // below. Both ends of the distance and angle ranges are equal, so the result does not depend
    // on where between them the line is.
    gun.GetTransform().SetPosition(jar + glm::vec3(0.0f, 1.0f, -5.0f));
    auto& line = gun.AddComponent<Zorbit::ShootLine>();
    line._startPoint = &gun.GetTransform();
    line._raycastLinesCount = 3;
    line._minMaxDistance = {8.0f, 8.0f};
    line._minMaxAngle = {4.0f, 4.0f};
    Frames(1);
    const auto& targets = line.GetShootables();
    // Three lines are cast, yet one jar gives one entry. The assertion also keeps targets[0] from
    // being read when the list is empty.
    ASSERT_EQ(targets.size(), 1u) << "the trigger inside never hides the jar from the rays";
    EXPECT_EQ(targets[0].first->TriggerType(), Zorbit::WaterShootable::Type::Flask);

    std::vector<int> damage;
    subscriptions.Add(
        flask->Shooted().Subscribe([&damage](const Zorbit::WaterShootable::ShootData& shot) {
            damage.push_back(shot.Damage);
        }));
    // The second argument is the damage, and it must come out of the jar's own Shooted stream as
    // the same 1.
    targets[0].first->Shoot(0.2f, 1, false);
    EXPECT_EQ(damage, (std::vector<int>{1}));
}

TEST_F(AdHeadFlaskTest, TheJarBlocksTheRunnerLikeASandWallUntilItIsHidden) {
    Engine::GameObject& body = scene->CreateGameObject("Runner");
    auto& trigger = body.AddComponent<Zorbit::CharacterTrigger>();
    body.AddComponent<Engine::TriggerBody>();
    body.AddComponent<Engine::SphereCollider>(0.4f).SetIsTrigger(true);
    int walls = 0;
    subscriptions.Add(trigger.SandWall().OnTriggered().Subscribe(
        [&walls](Zorbit::SandWallTrigger*) { ++walls; }));
    const glm::vec3 jar = flask->GetTransform().Position();
    // Each walk starts 4 units away with a frame of its own, so that stepping in is a new contact.
    // Without it the second walk would start inside the jar, and a missing trigger would prove
    // nothing about Hide.
    auto walkInto = [&] {
        body.GetTransform().SetPosition(jar + glm::vec3(0.0f, 0.9f, -4.0f));
        Frames(1);
        body.GetTransform().SetPosition(jar + glm::vec3(0.0f, 0.9f, 0.0f));
        Frames(1);
    };
    walkInto();
    EXPECT_EQ(walls, 1);
    flask->Hide();
    // This walk takes two frames of the one-second shrink, so blocking has to end at the call to
    // Hide and not when the jar has vanished.
    walkInto();
    EXPECT_EQ(walls, 1) << "a hidden jar no longer blocks";
    Frames(60);
    EXPECT_NEAR(flask->GetTransform().LocalScale().x, 0.0f, 1e-5f) << "shrunk away in a second";
}

}  // namespace
