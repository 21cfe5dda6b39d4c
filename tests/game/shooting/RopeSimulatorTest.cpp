/*
 * Steps a rope simulation by hand, then checks the rope built on it inside a scene. The simulator
 * tests set the points, set the length of one frame on the engine's clock, call Simulate and
 * compare positions with sums worked out by hand; most switch off gravity or the stick passes so
 * that one effect shows at a time. The scene tests hang a rope from a target, move the target, run
 * frames and compare the tube mesh with one generated separately from the same chain. The clock is
 * global, so both fixtures reset it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/TubeMesh.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/RopeSimulator.h"
#include "game/shooting/RopeTubeRenderer.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace {

using Zorbit::RopeSimulator;
using Point = RopeSimulator::Point;

class RopeSimulatorTest : public ::testing::Test {
protected:
    // The simulator reads its time step from the global clock, so a step left standing here would
    // leak into the next test.
    void TearDown() override { Engine::Time::Reset(); }
    // One frame of `dt` seconds of game time.
    static void Frame(float dt) {
        // Starting from a reset clock makes dt the whole of the elapsed time. The step then stands
        // until the next call, so several Simulate calls after one Frame all use the same dt.
        Engine::Time::Reset();
        Engine::Time::Advance(dt);
    }
    RopeSimulator rope;
};

// A stick needs two ends, so both an empty list and a single point are refused. The second case
// catches by hand in order to check the message as well as the type.
TEST_F(RopeSimulatorTest, FewerThanTwoPointsAreRefused) {
    EXPECT_THROW(rope.SetPoints({}), std::invalid_argument);
    try {
        rope.SetPoints({Point({0, 1, 0}, true)});
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid points");
    }
}

// Rest lengths are measured from the positions passed in: 0 to -2 gives 2, and -2 to -5 gives 3.
// The first and last point are compared by address, since callers must get the rope's own points
// and not copies.
TEST_F(RopeSimulatorTest, SticksJoinNeighboursAtTheirDistanceWhenSet) {
    rope.SetPoints({Point({0, 1, 0}, true), Point({0, 1, -2}, false), Point({0, 1, -5}, false)});
    ASSERT_EQ(rope.Sticks().size(), 2u);
    EXPECT_FLOAT_EQ(rope.Sticks()[0].Length, 2.0f);
    EXPECT_FLOAT_EQ(rope.Sticks()[1].Length, 3.0f);
    EXPECT_EQ(&rope.FirstPoint(), &rope.Points()[0]);
    EXPECT_EQ(&rope.LastPoint(), &rope.Points()[2]);
}

// Velocity is not stored but is the difference between Position and PrevPosition, so a point can
// move even when the time step is 0. Gravity is scaled by the step and adds nothing. With no
// passes the stick cannot pull the point back and hide the result.
TEST_F(RopeSimulatorTest, APausedGameOnlyCoastsByTheCarriedVelocity) {
    rope._frictionA = 0.5f;
    rope._iterationCount = 0;
    rope.SetPoints({Point({0, 5, 0}, true), Point({0, 5, -1}, {0, 5, -3}, false)});
    Frame(0.0f);
    rope.Simulate();
    EXPECT_EQ(rope.Points()[1].Position, glm::vec3(0, 5, 0)) << "-1 + 0.5 * (-1 - -3)";
    EXPECT_EQ(rope.Points()[1].PrevPosition, glm::vec3(0, 5, -1));
    EXPECT_EQ(rope.Points()[0].Position, glm::vec3(0, 5, 0)) << "pinned points never move here";
}

TEST_F(RopeSimulatorTest, GravityNeverTakesAPointBelowTheGround) {
    rope._gravity = {0.0f, -100.0f, 0.0f};
    // No stick passes, so the pinned neighbour cannot hold the point up. Gravity over this step,
    // -100 * 0.1^2 = -1 before scaling, is far more than the height of 0.12, and only the ground
    // limit can stop the fall.
    rope._iterationCount = 0;
    rope.SetPoints({Point({0, 1, 0}, true), Point({0, 0.12f, -1}, false)});
    Frame(0.1f);
    rope.Simulate();
    EXPECT_FLOAT_EQ(rope.Points()[1].Position.y, RopeSimulator::kGroundHeight);
}

TEST_F(RopeSimulatorTest, SticksResistStretchingButNotCompression) {
    rope._gravity = glm::vec3(0.0f);
    rope.SetPoints({Point({0, 1, 0}, true), Point({0, 1, -2}, false)});
    // SetPoints fixed the rest length at 2; moving the point afterwards changes the distance but
    // not that length. PrevPosition moves too, or the jump would count as velocity.
    rope.Points()[1].Position = rope.Points()[1].PrevPosition = {0, 1, -1};  // compressed
    Frame(0.016f);
    rope.Simulate();
    EXPECT_EQ(rope.Points()[1].Position, glm::vec3(0, 1, -1));

    // Stretched to 4 with rest 2 and the start pinned: only the free end moves, to half the
    // rest length from the stick's centre (0, 1, -2) in one pass; further passes converge on
    // the rest length.
    rope._iterationCount = 1;
    rope.Points()[1].Position = rope.Points()[1].PrevPosition = {0, 1, -4};
    rope.Simulate();
    EXPECT_NEAR(rope.Points()[1].Position.z, -3.0f, 1e-5f);
    // Each pass halves what is left of the stretch: from -3 the centre is -1.5 and the free end
    // goes to -2.5, then -2.25, and so on. Thirty passes bring it well within the tolerance of -2.
    rope._iterationCount = 30;
    // The last step moved the point from -4 to -3; without this line that move would be carried on
    // as velocity and mix with the passes.
    rope.Points()[1].PrevPosition = rope.Points()[1].Position;
    rope.Simulate();
    EXPECT_NEAR(rope.Points()[1].Position.z, -2.0f, 1e-4f);
}

TEST_F(RopeSimulatorTest, WithoutPassesTheRopeOnlyFallsAndCoasts) {
    rope._iterationCount = 0;
    rope._gravity = {0.0f, -8.0f, 0.0f};
    rope._friction = 0.5f;
    rope._frictionA = 0.75f;
    rope.SetPoints({Point({0, 5, 0}, true), Point({0, 5, -6}, {0, 5, -5}, false)});
    Frame(0.25f);
    rope.Simulate();
    // Coasts 0.75 of its velocity (0, 0, -1) and falls -8 * 0.25^2 * 0.5; the stretched stick
    // is left as it is.
    EXPECT_EQ(rope.Points()[1].Position, glm::vec3(0.0f, 4.75f, -6.75f));
    EXPECT_EQ(rope.Points()[1].PrevPosition, glm::vec3(0.0f, 5.0f, -6.0f));
}

// Move shifts Position and PrevPosition by the same amount, so their difference stays (0, 0, 1)
// and the shift itself adds no speed. Being pinned is what counts, not the place in the chain: the
// last point moves as the first does.
TEST_F(RopeSimulatorTest, MovingPinnedPointsKeepsTheirVelocityAndLeavesFreeOnes) {
    rope.SetPoints(
        {Point({0, 1, 0}, {0, 1, -1}, true), Point({0, 1, -1}, false), Point({0, 1, -2}, true)});
    rope.Move({2, 0, 3});
    EXPECT_EQ(rope.Points()[0].Position, glm::vec3(2, 1, 3));
    EXPECT_EQ(rope.Points()[0].Position - rope.Points()[0].PrevPosition, glm::vec3(0, 0, 1));
    EXPECT_EQ(rope.Points()[2].Position, glm::vec3(2, 1, 1));
    EXPECT_EQ(rope.Points()[1].Position, glm::vec3(0, 1, -1));
}

class BaseRopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        gun = &scene.CreateGameObject("Gun").GetTransform();
        gun->SetPosition({0.0f, 1.0f, 0.0f});
        Engine::GameObject& hose = scene.CreateGameObject("Hose");
        // Inactive until the fields are set, because the rope builds its chain and its first tube
        // when it wakes.
        hose.SetActive(false);
        hose.AddComponent<Engine::LineRenderer>();
        tube = &hose.AddComponent<Zorbit::RopeTubeRenderer>();
        rope = &hose.AddComponent<Zorbit::BaseRope>();
        rope->_target = gun;
        rope->_pointCount = 5;
        rope->_pointDistance = 0.5f;
        // Pins points 0 and 1; the last point is pinned as well, which leaves only 2 and 3 free in
        // this chain of five.
        rope->_firstFreezePoints = 2;
        rope->_tubeRenderer = tube;
        rope->_heightCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        hose.SetActive(true);
    }
    void TearDown() override { Engine::Time::Reset(); }

    Engine::Scene scene;
    Engine::Transform* gun = nullptr;
    Zorbit::RopeTubeRenderer* tube = nullptr;
    Zorbit::BaseRope* rope = nullptr;
};

// The height curve is a straight line, so point i has dropped i/5 of the target's height of 1. The
// division is by the number of points, not of gaps, so the last one hangs at 0.2 and does not
// reach the ground.
TEST_F(BaseRopeTest, TheChainHangsBackFromTheTargetTowardsTheGround) {
    const auto points = rope->Rope().Points();
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].Position.z, -0.5f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(points[i].Position.y, 1.0f - static_cast<float>(i) / 5.0f, 1e-5f);
    }
    const bool pinned[] = {true, true, false, false, true};
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i].IsLocked, pinned[i]) << i;
    ASSERT_NE(rope->TubeMesh(), nullptr);
    EXPECT_FALSE(rope->TubeMesh()->positions.empty());
    EXPECT_EQ(tube->GetMesh(), rope->TubeMesh());
}

// The target moves by (1.5, 0, 4), and both ends of the chain must move by exactly that within one
// frame, with no lag or sag.
TEST_F(BaseRopeTest, PinnedPointsFollowTheTargetRigidly) {
    const glm::vec3 farEnd = rope->Rope().LastPoint().Position;
    gun->SetPosition({1.5f, 1.0f, 4.0f});
    Engine::HeadlessLoop::RunFrames(scene, 1);
    EXPECT_NEAR(glm::distance(rope->Rope().FirstPoint().Position, rope->TargetPos()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rope->Rope().LastPoint().Position, farEnd + glm::vec3(1.5f, 0, 4)),
                0.0f, 1e-5f);
    EXPECT_NEAR(rope->Spline().Points().front().z, 4.0f, 1e-5f) << "the path follows the chain";
}

// The tube a renderer should get for the chain as it stands: a path through the chain's points
// and the rope's tube settings, built here on their own.
std::vector<glm::vec3> TubeOfChain(Zorbit::BaseRope& rope) {
    std::vector<glm::vec3> chain;
    for (const auto& point : rope.Rope().Points()) chain.push_back(point.Position);
    Engine::SplinePath path;
    path.AssignPoints(chain);
    return Engine::TubeMesh::Generate(path, rope._tubeGenerator).positions;
}

TEST_F(BaseRopeTest, TheTubeIsBuiltWhenDrawnAndShowsTheChainAsItStandsThen) {
    Engine::GameObject& eye = scene.CreateGameObject("Camera");
    eye.GetTransform().SetPosition({0.0f, 1.0f, -10.0f});
    eye.AddComponent<Engine::Camera>().SetMain(true);
    EngineTest::RecordingRenderer recorder;
    Engine::SceneRenderer renderer;
    // Renders the scene once and returns the positions of the tube as submitted. An empty result
    // means that the tube was not submitted, which fails the comparisons below.
    const auto drawn = [&]() -> std::vector<glm::vec3> {
        EXPECT_TRUE(renderer.Render(scene, recorder));
        const auto* submit = recorder.FindMesh(tube->GetMesh().get());
        return submit ? submit->mesh->positions : std::vector<glm::vec3>{};
    };
    ASSERT_EQ(drawn(), TubeOfChain(*rope)) << "as built when the rope woke";

    const std::uint64_t version = tube->GetMesh()->Version();
    // A copy, because a rebuild may change the mesh in place.
    const std::vector<glm::vec3> before = tube->GetMesh()->positions;
    for (int i = 0; i < 5; ++i) {
        gun->SetPosition({0.3f * static_cast<float>(i), 1.0f, 0.5f * static_cast<float>(i)});
        Engine::HeadlessLoop::RunFrames(scene, 1);
    }
    EXPECT_EQ(tube->GetMesh()->Version(), version) << "frames that are not drawn build no tube";
    EXPECT_EQ(tube->GetMesh()->positions, before);

    const std::vector<glm::vec3> moved = drawn();
    EXPECT_NE(moved, before);
    EXPECT_EQ(moved, TubeOfChain(*rope)) << "the draw shows where the chain is now";
    const std::uint64_t rebuilt = tube->GetMesh()->Version();
    EXPECT_EQ(drawn(), moved);
    EXPECT_EQ(tube->GetMesh()->Version(), rebuilt) << "a second draw of one frame builds nothing";

    // A new size profile without a frame in between: the next draw takes it.
    rope->_tubeGenerator.sizeKeys = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    // The chain has not moved since the last draw, so this mark is what asks for a new tube.
    rope->MarkTubeChanged();
    const std::vector<glm::vec3> swollen = drawn();
    EXPECT_EQ(swollen, TubeOfChain(*rope));
    EXPECT_NE(swollen, moved);
}

}  // namespace
