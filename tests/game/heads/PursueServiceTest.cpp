// The crowd's places: who gets which place and where each place stands behind the runner.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharcterService.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/heads/PursueServiceConfig.h"
#include "game/level/Track.h"
#include "tests/engine/core/Journal.h"

namespace {

using Align = Zorbit::PursueServiceConfig::HeadsAlign;
using Zorbit::PursueService;

// Drives a PursueService in a scene with a runner and a track, running no frames: heads are handed
// in and the returned places are asked for their index, head and position. The earlier tests
// settle which place a head gets, from its id and from whether the head already standing there can
// still evolve. The later ones settle where places stand, measured back from the runner, whom
// SetUp leaves at z = 50 on a straight track 100 units long. A place consults the fixture's config
// when its position is asked for, so a test can change settings after SetUp.
class PursueServiceTest : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        character = &Zorbit::BuildCharacter(*scene);
        track = &scene->CreateGameObject("Track").AddComponent<Zorbit::Track>();
        SetTrack({{0, 0, 0}, {0, 0, 100}});
        // Half of 100 units puts the runner at z = 50, which leaves room for the deepest row of
        // the layout cases, 8 units back at z = 42.
        Agent().Percent().SetValue(0.5f);
        service = std::make_unique<PursueService>(config, *character);
    }
    void TearDown() override {
        // The service was built on the character, which lives in the scene, so it goes before the
        // scene does.
        service.reset();
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    // Reshapes the one Track and then hands it to the agent again, so the agent receives it with
    // the new points already in place.
    void SetTrack(std::vector<glm::vec3> points) {
        track->_spline.SetPoints(std::move(points));
        Agent().SetTrack(track);
    }
    Zorbit::CharacterAgent& Agent() { return *character->Agent(); }

    // A head (never started: the crowd reads only its id and stage) at `stage` of three.
    Zorbit::Head& MakeHead(int id, int stage = 0) {
        auto& head = scene->CreateGameObject("Head").AddComponent<Zorbit::Head>();
        head._id = id;
        // Three entries make stages 0 to 2, so a head at stage 2 has nothing left to evolve into.
        // The entries and the start stage are filled in before Setup() runs.
        head._evolve._data.resize(3);
        head._evolve._startStage = stage;
        head._evolve.Setup();
        return head;
    }
    // `count` places of distinct kinds.
    std::vector<PursueService::PlacePtr> Crowd(int count) {
        std::vector<PursueService::PlacePtr> places;
        // Fresh ids keep any head from joining an earlier one's place, so places[i] has index i.
        // With a repeated id, GetPlace could return the same place twice.
        for (int i = 0; i < count; ++i) places.push_back(service->GetPlace(MakeHead(100 + i)));
        return places;
    }

    std::unique_ptr<Engine::Scene> scene;
    Zorbit::CharcterService* character = nullptr;
    Zorbit::Track* track = nullptr;
    // Declared before the service that is built from it, so it is also destroyed after it.
    Zorbit::PursueServiceConfig config;
    std::unique_ptr<PursueService> service;
};

TEST_F(PursueServiceTest, IndexesCountFromZeroAgainAfterClear) {
    const auto places = Crowd(3);
    EXPECT_EQ(places[0]->Index(), 0);
    EXPECT_EQ(places[2]->Index(), 2);
    service->Clear();
    EXPECT_EQ(service->Count(), 0u);
    EXPECT_EQ(service->GetPlace(MakeHead(1))->Index(), 0);
}

TEST_F(PursueServiceTest, NewcomerTakesThePlaceOfItsKindThatCanStillEvolve) {
    Zorbit::Head& first = MakeHead(5);
    service->GetPlace(first);
    service->GetPlace(MakeHead(6));
    // A second head of id 5 finds the first at stage 0 and gets that head's place back, so the
    // count stays at 2 after three calls.
    const auto place = service->GetPlace(MakeHead(5));
    EXPECT_EQ(place->Head(), &first);
    EXPECT_EQ(service->Count(), 2u);
}

TEST_F(PursueServiceTest, KindOnlyAtItsTopStageGetsANewPlace) {
    // Stage 2 is the last of three, so this place cannot take in another head of id 5, and the
    // newcomer opens index 1.
    service->GetPlace(MakeHead(5, 2));
    Zorbit::Head& newcomer = MakeHead(5);
    const auto place = service->GetPlace(newcomer);
    EXPECT_EQ(place->Head(), &newcomer);
    EXPECT_EQ(place->Index(), 1);
}

TEST_F(PursueServiceTest, EarliestOfTheKindThatCanEvolveIsChosen) {
    service->GetPlace(MakeHead(5, 2));
    Zorbit::Head& second = MakeHead(5, 2);
    Zorbit::Head& third = MakeHead(5, 1);
    Zorbit::Head& fourth = MakeHead(5, 0);
    // CreateNewPlace skips the search for a matching kind. Through GetPlace the fourth head would
    // have joined the third, and the crowd could not hold two places of id 5 that can both evolve.
    service->CreateNewPlace(second);
    service->CreateNewPlace(third);
    service->CreateNewPlace(fourth);
    // The stages in order are 2, 2, 1, 0. The first two are at the top, so the third wins by its
    // position, although the fourth has the lower stage.
    EXPECT_EQ(service->GetPlace(MakeHead(5))->Head(), &third);
}

TEST_F(PursueServiceTest, DestroyedHeadsAreLeftOutOfTheCrowd) {
    Zorbit::Head& gone = MakeHead(5);
    service->GetPlace(gone);
    Zorbit::Head& stays = MakeHead(6);
    service->GetPlace(stays);
    // Destroys the heads while the service keeps its places: a place then reports a null head and
    // GetHeads() skips it, but Count() still includes it.
    scene->Clear();
    EXPECT_EQ(service->Places()[0]->Head(), nullptr);
    EXPECT_TRUE(service->GetHeads().empty());
    EXPECT_EQ(service->Count(), 2u);
}

struct LayoutCase {
    const char* name;
    Align align;
    int headInRow;
    int count;
    int index;
    float sideways;  // world x (the track runs along +z, right is +x)
    float back;      // distance behind the runner along the track
};

class PursueLayout : public PursueServiceTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PursueLayout, PlaceStandsWhereTheFormationPutsIt) {
    const LayoutCase& c = GetParam();
    config.Align = c.align;
    config.HeadInRow = c.headInRow;
    // The whole crowd is built before a place is measured, because a row's layout depends on how
    // many heads share it: index 3 stands at x = 0 in a crowd of 4 but at -0.8 in a crowd of 5.
    const auto places = Crowd(c.count);
    const PursueService::PursueHeadPlace::PlaceData data = places[c.index]->GetPosition();
    EXPECT_NEAR(data.Position.x, c.sideways, 1e-4f);
    EXPECT_NEAR(data.Position.z, 50.0f - c.back, 1e-3f);
    EXPECT_NEAR(data.Position.y, 0.0f, 1e-5f);
}

// Columns are 1.6 apart, the first row is 5 back and each further row adds 1.5. Index 8 with three
// in a row is row 2, column 2, so it stands at x = 1.6 and 5 + 2 * 1.5 = 8 back.
INSTANTIATE_TEST_SUITE_P(
    Rows, PursueLayout,
    testing::Values(LayoutCase{"CenterFullRowLeft", Align::Center, 3, 3, 0, -1.6f, 5.0f},
                    LayoutCase{"CenterFullRowMiddle", Align::Center, 3, 3, 1, 0.0f, 5.0f},
                    LayoutCase{"CenterFullRowRight", Align::Center, 3, 3, 2, 1.6f, 5.0f},
                    LayoutCase{"CenterLoneHeadOnTheLine", Align::Center, 3, 4, 3, 0.0f, 6.5f},
                    LayoutCase{"CenterPairKeepsSpacingLeft", Align::Center, 3, 5, 3, -0.8f, 6.5f},
                    LayoutCase{"CenterPairKeepsSpacingRight", Align::Center, 3, 5, 4, 0.8f, 6.5f},
                    LayoutCase{"LeftPairSpansTheWidth0", Align::Left, 3, 5, 3, -1.6f, 6.5f},
                    LayoutCase{"LeftPairSpansTheWidth1", Align::Left, 3, 5, 4, 1.6f, 6.5f},
                    LayoutCase{"LeftLoneHead", Align::Left, 3, 4, 3, -1.6f, 6.5f},
                    LayoutCase{"RightLoneHead", Align::Right, 3, 4, 3, 1.6f, 6.5f},
                    LayoutCase{"OneWideStaysOnTheLine", Align::Center, 1, 3, 2, 0.0f, 8.0f},
                    LayoutCase{"ThirdRow", Align::Center, 3, 9, 8, 1.6f, 8.0f}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return row.param.name; });

TEST_F(PursueServiceTest, RowsBeforeTheTrackStartStandAtTheStart) {
    Agent().Percent().SetValue(0.02f);  // 2 units in
    const auto places = Crowd(4);
    // Five units behind z = 2 would be -3, and the second row would be at -4.5; both are held at
    // the start of the track instead of running off it.
    EXPECT_NEAR(places[1]->GetPosition().Position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(places[3]->GetPosition().Position.z, 0.0f, 1e-4f);
}

TEST_F(PursueServiceTest, FollowingTheRunnerShiftsTheCrowdSideways) {
    const auto places = Crowd(3);
    Agent().Offset().SetValue(1.25f);
    // With FollowToCharacter left at its default the runner's offset does not count, so the left
    // column keeps its -1.6.
    EXPECT_NEAR(places[0]->GetPosition().Position.x, -1.6f, 1e-4f);
    config.FollowToCharacter = true;
    EXPECT_NEAR(places[0]->GetPosition().Position.x, -1.6f + 1.25f, 1e-4f);
    EXPECT_NEAR(places[1]->GetPosition().Position.x, 1.25f, 1e-4f);
}

TEST_F(PursueServiceTest, PlacesFollowACurvedTrackAlongItsLength) {
    // A half circle of radius 20 round the origin, from (20, 0, 0) through (0, 0, 20).
    constexpr float kRadius = 20.0f;
    constexpr float kPi = 3.14159265f;
    std::vector<glm::vec3> arc;
    // 33 points give 32 equal steps of angle, close enough to a true circle for the 0.05
    // tolerances below.
    for (int i = 0; i <= 32; ++i) {
        const float a = kPi * static_cast<float>(i) / 32.0f;
        arc.push_back({kRadius * std::cos(a), 0.0f, kRadius * std::sin(a)});
    }
    SetTrack(arc);
    Agent().Percent().SetValue(0.5f);  // at (0, 0, 20), the arc's angle pi / 2
    const auto places = Crowd(3);
    // Arc length over radius gives the angle: 5 / 20 = 0.25 radians back from pi / 2, which is
    // about (4.95, 0, 19.38).
    const float angle = kPi / 2.0f - 5.0f / kRadius;  // 5 units back along the arc
    const glm::vec3 onArc(kRadius * std::cos(angle), 0.0f, kRadius * std::sin(angle));
    const PursueService::PursueHeadPlace::PlaceData middle = places[1]->GetPosition();
    EXPECT_NEAR(glm::distance(middle.Position, onArc), 0.0f, 0.05f);
    // It faces along the arc, and the row stands across it: the track turns left, so the
    // left-hand column is on the inside.
    const glm::vec3 forward = middle.Rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // The direction from the centre to a point on the circle is at right angles to the track
    // there, so a zero dot product means the place faces along the arc.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(onArc)), 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(places[0]->GetPosition().Position), kRadius - 1.6f, 0.05f);
    EXPECT_NEAR(glm::length(places[2]->GetPosition().Position), kRadius + 1.6f, 0.05f);
}

}  // namespace
