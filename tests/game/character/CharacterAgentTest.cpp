/*
 * Checks how the agent turns forward and sideways moves into a fraction of the track travelled and
 * an offset from its middle, and how it places the body from the two. MoveForward and MoveSide
 * change the values; the tests then call UpdatePosition before they look at the body. The fixture
 * gives each test its own scene with a track, an agent and a body below it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/character/LevelStandIn.h"

namespace {

using Zorbit::CharacterAgent;

// A body and its agent on a straight 10-unit track along +z, 3 units to each side.
class AgentFixture : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        track = RunnerTest::BuildLevel(*scene, RunnerTest::Straight(10.0f), 3.0f).track;
        Engine::GameObject& runner = scene->CreateGameObject("Runner");
        agent = &runner.AddComponent<CharacterAgent>();
        body = &scene->CreateGameObject("Body", &runner.GetTransform())
                    .AddComponent<Zorbit::Character>();
        // No builder runs here, so the body is linked by hand before the agent is used.
        agent->_character = body;
        agent->SetTrack(track);
    }
    void TearDown() override {
        // The scene goes before the globals are reset, so anything its objects do on destruction
        // is cleared too. The raw pointers below are not valid after this.
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    glm::vec3 BodyPosition() const { return body->GetTransform().Position(); }

    std::unique_ptr<Engine::Scene> scene;
    Zorbit::Track* track = nullptr;
    CharacterAgent* agent = nullptr;
    Zorbit::Character* body = nullptr;
};

TEST_F(AgentFixture, PercentReachesExactlyOneAtTheEndAndStaysThere) {
    agent->MoveForward(4.0f);
    EXPECT_NEAR(agent->Percent().Value(), 0.4f, 1e-4f);
    // 4 + 100 units is far past the 10-unit end, so the fraction is held at 1; the comparison is
    // exact, with no tolerance for stopping just short.
    agent->MoveForward(100.0f);
    EXPECT_EQ(agent->Percent().Value(), 1.0f);
    agent->MoveForward(1.0f / 60.0f * 8.0f);
    EXPECT_EQ(agent->Percent().Value(), 1.0f);
    agent->UpdatePosition();
    EXPECT_NEAR(BodyPosition().z, 10.0f, 1e-4f);
}

struct SideCase {
    const char* name;
    std::vector<float> moves;
    float offset;
};

void PrintTo(const SideCase& row, std::ostream* os) {
    *os << row.name;
}

class AgentSideMoves : public AgentFixture, public testing::WithParamInterface<SideCase> {};

// The limit applies to each move, not to the sum: in BackFromTheEdge, 9 is cut to 3 and -1 then
// gives 2, whereas limiting the total of 8 would give 3.
TEST_P(AgentSideMoves, OffsetStaysWithinTheTrackWidth) {
    for (float move : GetParam().moves) agent->MoveSide(move);
    EXPECT_FLOAT_EQ(agent->Offset().Value(), GetParam().offset);
    agent->UpdatePosition();
    EXPECT_NEAR(BodyPosition().x, GetParam().offset, 1e-5f) << "right of a +z track is +x";
    EXPECT_FLOAT_EQ(agent->OffsetFactor().Value(), GetParam().offset / 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, AgentSideMoves,
                         testing::Values(SideCase{"Inside", {1.0f, 1.5f}, 2.5f},
                                         SideCase{"ExactlyAtWidth", {3.0f}, 3.0f},
                                         SideCase{"BeyondRight", {2.0f, 2.0f}, 3.0f},
                                         SideCase{"BeyondLeft", {-7.0f}, -3.0f},
                                         SideCase{"BackFromTheEdge", {9.0f, -1.0f}, 2.0f}),
                         [](const testing::TestParamInfo<SideCase>& param) {
                             // GoogleTest builds the test name from this, so row names must be
                             // unique and free of spaces.
                             return param.param.name;
                         });

TEST_F(AgentFixture, OffsetFactorFollowsTheCurrentTrackWidthAndNotifiesOnChangeOnly) {
    std::vector<float> seen;
    auto subscription = agent->OffsetFactor().Subscribe([&](float f) { seen.push_back(f); });
    agent->MoveSide(1.5f);
    agent->MoveSide(5.0f);
    agent->MoveSide(1.0f);  // still at the edge: no change
    track->_width = 6.0f;
    agent->MoveSide(0.0f);  // the same offset on a wider track
    subscription->Dispose();
    // 0 comes on subscribing, 1.5 / 3 gives 0.5, the edge gives 3 / 3 = 1, the blocked move gives
    // nothing, and 3 / 6 on the wider track gives 0.5 again.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f}));
    EXPECT_EQ(&agent->OffsetFactor(), &agent->OffsetFactor()) << "made once and kept";
}

TEST_F(AgentFixture, RestartPutsTheBodyBackAtTheStartOnTheSpline) {
    agent->MoveForward(6.0f);
    agent->MoveSide(-2.0f);
    agent->UpdatePosition();
    // No UpdatePosition follows, so Restart has to move the body itself, from x -2, z 6 back to
    // the origin.
    agent->Restart();
    EXPECT_EQ(agent->Percent().Value(), 0.0f);
    EXPECT_EQ(agent->Offset().Value(), 0.0f);
    EXPECT_NEAR(glm::length(BodyPosition()), 0.0f, 1e-5f);
}

TEST_F(AgentFixture, WithoutATrackNothingMovesOrIsPlaced) {
    agent->SetTrack(nullptr);
    // A spot off the track and away from the origin, so that any placement by the agent would
    // show.
    body->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
    agent->MoveForward(3.0f);
    agent->MoveSide(1.0f);
    agent->UpdatePosition();
    EXPECT_EQ(agent->Percent().Value(), 0.0f);
    EXPECT_EQ(agent->Offset().Value(), 0.0f);
    EXPECT_EQ(BodyPosition(), glm::vec3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(agent->OffsetFactor().Value(), 0.0f);
}

TEST_F(AgentFixture, BodyFollowsACurvedTrackSidewaysAlongItsRightVector) {
    // The route bends from +z towards +x, so the right vector is no longer plain +x, and adding
    // the offset to x would miss the expected point.
    track->_spline.SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}});
    agent->MoveForward(track->Spline().Length() * 0.7f);
    agent->MoveSide(2.0f);
    agent->UpdatePosition();
    const Engine::SplineSample sample = agent->CurrentSample();
    EXPECT_NEAR(glm::distance(BodyPosition(), sample.position + sample.right * 2.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), sample.forward), 1.0f, 1e-4f);
}

}  // namespace
