// The arena's landing grid, the fight's start and end, the crowd's landing and the steering
// point.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/levelend/FightArenaPoints.h"
#include "game/levelend/FightService.h"
#include "game/levelend/RoundArenaBorder.h"
#include "tests/game/levelend/FightFixture.h"

namespace {

using namespace Zorbit;
using FightTest::Fighter;
using FightTest::FightFixture;
using FightTest::State;

// Calls GetPoints with one partly or exactly filled row at a time. The grid hangs from the
// object's transform, so the offset position (10, 1, 0) shows that the points come back in world
// space, with the object's height kept.
TEST(FightArenaPoints, RowsFillFromTheCentreOutwards) {
    Engine::Scene scene;
    auto& points = scene.CreateGameObject("points").AddComponent<FightArenaPoints>();
    points._offsets = {2.0f, 3.0f};
    points._countInRow = 5;
    points.GetGameObject().GetTransform().SetPosition({10.0f, 1.0f, 0.0f});

    struct Row {
        int count;
        std::vector<float> xs;  // in units of the row spacing, in point order
    };
    // The order is part of the contract, because the crowd's heads take the points by index. The
    // centre comes first, then one side outwards, then the other. An even count uses the same
    // steps shifted by half a spacing to stay centred: 0, 1, 2, -1 less 0.5 gives -0.5, 0.5, 1.5,
    // -1.5.
    const std::vector<Row> rows = {
        {1, {0}},
        {2, {-0.5f, 0.5f}},
        {3, {0, 1, -1}},
        {4, {-0.5f, 0.5f, 1.5f, -1.5f}},
        {5, {0, 1, 2, -1, -2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        const std::vector<glm::vec3> got = points.GetPoints(row.count);
        // Must stop the test on a mismatch, since the loop below indexes row.xs by the size of
        // got.
        ASSERT_EQ(got.size(), row.xs.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // The 2 is _offsets.x: the third of four points lies at 10 + 1.5 * 2 = 13.
            EXPECT_FLOAT_EQ(got[i].x, 10.0f + row.xs[i] * 2.0f) << i;
            EXPECT_FLOAT_EQ(got[i].y, 1.0f);
            EXPECT_FLOAT_EQ(got[i].z, 0.0f);
        }
    }
    EXPECT_TRUE(points.GetPoints(0).empty());
}

// Seven points in rows of three split into 3, 3 and 1. A row is centred by its own count, so the
// lone seventh point gets x = 10 instead of a place at the side, and its z is 5 + 2 * 3 = 11.
TEST(FightArenaPoints, SevenInRowsOfThreeLeaveTheLastOneOnTheCentreLine) {
    Engine::Scene scene;
    auto& points = scene.CreateGameObject("points").AddComponent<FightArenaPoints>();
    points._offsets = {2.0f, 3.0f};
    points._countInRow = 3;
    points.GetGameObject().GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
    const std::vector<glm::vec3> got = points.GetPoints(7);
    ASSERT_EQ(got.size(), 7u);
    const float xs[] = {0, 1, -1, 0, 1, -1, 0};
    const float zs[] = {0, 0, 0, 3, 3, 3, 6};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, 10.0f + xs[i] * 2.0f) << i;
        EXPECT_FLOAT_EQ(got[i].z, 5.0f + zs[i]) << i;
    }
}

// An empty list must give zero and not a division by zero; StartFight's tests below rely on that
// for a crowd of nobody. For two points the mean is taken per axis: (1 + 3) / 2, (0 + 2) / 2, (2 +
// 4) / 2.
TEST(FightServiceCentre, IsTheMeanOrZero) {
    EXPECT_EQ(FightService::CalcualteCenterOf({}), glm::vec3(0.0f));
    EXPECT_EQ(FightService::CalcualteCenterOf({{1, 0, 2}, {3, 2, 4}}), glm::vec3(2, 1, 3));
}

struct StartCase {
    const char* name;
    int crowd;
    int enemies;
    bool won;
};

class FightStart : public FightFixture, public testing::WithParamInterface<StartCase> {};

// A side without heads loses inside StartFight; nobody at all is the player's win.
TEST_P(FightStart, ASideWithoutHeadsDecidesTheFightAtOnce) {
    const StartCase& c = GetParam();
    for (int i = 0; i < c.crowd; ++i) CrowdHead(Fighter(100 + i, 5, 1));
    for (int i = 0; i < c.enemies; ++i) {
        Enemy(Fighter(200 + i, 5, 1), kArenaCentre + glm::vec3(static_cast<float>(i), 0, 4));
    }
    Engine::SequencePtr jumps = Fight().PrepareFight(*arena);
    if (c.crowd == 0) {
        Frames(1);
        EXPECT_TRUE(jumps->IsComplete()) << "an empty preparation completes on its first update";
        // With no landing points the steering point falls back to the centre of an empty list.
        EXPECT_EQ(Fight().DesiredPoint, glm::vec3(0.0f));
    } else {
        Engine::HeadlessLoop::RunUntil(
            *scene, [&] { return jumps->IsComplete(); }, 240);
    }
    // Preparing must not decide anything, even with a side missing. This pins the result below to
    // the StartFight call itself.
    ASSERT_TRUE(results.empty());
    Fight().StartFight(*stick);
    // Comparing the whole vector also checks that FightFinished fired exactly once.
    EXPECT_EQ(results, std::vector<bool>{c.won});
}

INSTANTIATE_TEST_SUITE_P(Sides, FightStart,
                         testing::Values(StartCase{"EmptyCrowdLoses", 0, 2, false},
                                         StartCase{"NoEnemiesWins", 2, 0, true},
                                         StartCase{"NobodyAtAllWins", 0, 0, true}),
                         [](const testing::TestParamInfo<StartCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(FightFixture, TheCrowdJumpsOntoTheGridAndSteersFromItsCentre) {
    std::vector<Head*> crowd;
    for (int i = 0; i < 7; ++i) crowd.push_back(&CrowdHead(Fighter(100 + i, 5, 1)));
    // Without an opponent StartFight would decide the fight at once, as the NoEnemiesWins case
    // shows.
    Enemy(Fighter(200, 5, 1), kArenaCentre + glm::vec3(0, 0, 8));
    // Head i is expected on point i, so this also checks that crowd order and point order match.
    const std::vector<glm::vec3> expected = points->GetPoints(7);
    PrepareAndStart();
    ASSERT_TRUE(results.empty());
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_EQ(crowd[i]->CurrentState(), State::FightMelee);
        const glm::vec3 at = crowd[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(at.z, expected[i].z, 1e-3f) << i;
    }
    EXPECT_NEAR(crowd[6]->GetTransform().Position().x, kArenaCentre.x, 1e-3f)
        << "the single head of the last row stands on the centre line";
    // The steering point starts at the mean of the landing points, not at the arena's centre. With
    // rows of 3, 3 and 1 spaced 1.5 apart, the mean lies (3 * 1.5 + 3) / 7, about 1.07, further
    // along z.
    const glm::vec3 centre = FightService::CalcualteCenterOf(expected);
    EXPECT_NEAR(Fight().DesiredPoint.x, centre.x, 1e-4f);
    EXPECT_NEAR(Fight().DesiredPoint.z, centre.z, 1e-4f);
}

// The service hears the hit points go before the head starts its death, so the flow can finish
// the fight in that same call.
TEST_F(FightFixture, FightFinishedFiresWhenTheLastHitPointsGoNotWhenTheDeathEnds) {
    Head& player = CrowdHead(Fighter(100, 50, 1));
    Head& enemy = Enemy(Fighter(200, 3, 1), kArenaCentre + glm::vec3(0, 0, 8));
    PrepareAndStart();
    // Filled from inside the callback, because after TakeDamage returns the enemy is already in
    // Death and the order could no longer be seen.
    std::vector<State> stateWhenDecided;
    auto watch = Fight().FightFinished.Subscribe(
        [&](bool) { stateWhenDecided.push_back(enemy.CurrentState()); });
    // Leaves 1 of 3 hit points, so the fight must stay open.
    enemy.TakeDamage(2, glm::vec3(0, 0, 1));
    EXPECT_TRUE(results.empty());
    enemy.TakeDamage(1, glm::vec3(0, 0, 1));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(stateWhenDecided, std::vector<State>{State::FightMelee});
    EXPECT_EQ(enemy.CurrentState(), State::Death);
    // The fallen head has left the list of fighters by the time TakeDamage returns.
    EXPECT_EQ(Fight().Fighters(), std::vector<Head*>{&player});
    Fight().FinishFight();
    Frames(120);  // the death plays out; nothing decides the fight again
    EXPECT_EQ(results.size(), 1u);
    // The subscription captures locals by reference and the service outlives this test body, so it
    // has to end here.
    watch->Dispose();
}

TEST_F(FightFixture, TheLastPlayerHeadDyingLosesTheFight) {
    Head& player = CrowdHead(Fighter(100, 2, 1));
    Enemy(Fighter(200, 50, 1), kArenaCentre + glm::vec3(0, 0, 8));
    Enemy(Fighter(201, 50, 1), kArenaCentre + glm::vec3(2, 0, 8));
    PrepareAndStart();
    // Takes exactly the 2 hit points the single crowd head has. The result is expected without
    // running a frame.
    player.TakeDamage(2, glm::vec3(1, 0, 0));
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(FightFixture, TheSteeringPointMovesAtOneSpeedAndStopsAtTheBorder) {
    // Sits on the arena object itself, so the disc is centred on kArenaCentre.
    auto& border = arena->GetGameObject().AddComponent<RoundArenaBorder>();
    border._radius = 3.0f;
    CrowdHead(Fighter(100, 50, 1));
    Enemy(Fighter(200, 50, 1), kArenaCentre + glm::vec3(0, 0, 2.5f));
    PrepareAndStart();
    const glm::vec3 start = Fight().DesiredPoint;
    ASSERT_NEAR(start.x, kArenaCentre.x, 1e-4f);
    // Without a camera the stick's up is the world's forward; a half-pushed stick is as fast.
    stick->Velocity().SetValue({0.5f, 0.0f});
    Frames(15);
    // 15 frames are a quarter of a second, and 4 units per second then give 1 unit, although the
    // stick is pushed by 0.5.
    EXPECT_NEAR(Fight().DesiredPoint.x - start.x, 4.0f * 0.25f, 0.02f);
    EXPECT_NEAR(Fight().DesiredPoint.z, start.z, 1e-4f);
    // Unclamped, two more seconds would carry the point 8 units further, well past the radius of
    // 3.
    Frames(120);
    const glm::vec3 held = Fight().DesiredPoint - kArenaCentre;
    EXPECT_NEAR(glm::length(glm::vec3(held.x, 0, held.z)), 3.0f, 1e-3f) << "on the border";
    stick->Velocity().SetValue({0.0f, 0.0f});
    const glm::vec3 resting = Fight().DesiredPoint;
    Frames(10);
    EXPECT_EQ(Fight().DesiredPoint, resting);
    Fight().FinishFight();
    // The point rests on the rim at +x, so this push along z would slide it along the rim if
    // steering still ran.
    stick->Velocity().SetValue({0.0f, 1.0f});
    Frames(10);
    EXPECT_EQ(Fight().DesiredPoint, resting) << "no steering after the fight";
}

// The stick is read in the main camera's view: a camera looking down onto the arena from its
// side turns "up" into its own forward and "right" into its right, both laid on the ground.
TEST_F(FightFixture, TheStickSteersAlongTheMainCamerasViewOnTheGround) {
    Engine::GameObject& view = scene->CreateGameObject("Camera");
    // The yaw of 90 degrees turns forward to world +x and right to world -z; the pitch of 50 tilts
    // the view down, which the steering has to flatten out.
    view.GetTransform().SetRotation(Engine::Quaternion::Euler(50.0f, 90.0f, 0.0f));
    view.AddComponent<Engine::Camera>().SetMain(true);
    CrowdHead(Fighter(100, 50, 1));
    Enemy(Fighter(200, 50, 1), kArenaCentre + glm::vec3(0, 0, 8));
    PrepareAndStart();
    struct Row {
        glm::vec2 stick;
        glm::vec3 along;  // world direction of a quarter second's travel (4 units/s)
    };
    const Row rows[] = {
        {{0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        {{1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        // The camera's up leans by its pitch: laid on the ground it is shorter than its right,
        // so a stick held down-left points nearer the camera's left than the diagonal.
        {{-0.3f, -0.3f}, glm::normalize(glm::vec3(-std::sin(glm::radians(50.0f)), 0.0f, 1.0f))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.stick.x << ", " << row.stick.y);
        // Read anew per row, since the point carries on from where the previous row left it. The
        // arena has no border here, so nothing cuts the travel short.
        const glm::vec3 start = Fight().DesiredPoint;
        stick->Velocity().SetValue(row.stick);
        Frames(15);
        const glm::vec3 moved = Fight().DesiredPoint - start;
        // A quarter second at 4 units per second is 1 unit, so the unit vector in along is also
        // the expected travel.
        EXPECT_NEAR(moved.x, row.along.x, 0.02f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f) << "the point stays on the ground";
        EXPECT_NEAR(moved.z, row.along.z, 0.02f);
    }
}

}  // namespace
