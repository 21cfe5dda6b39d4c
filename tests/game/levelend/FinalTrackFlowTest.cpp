// A whole level that ends on a final track, in the game's own scene with the shipped first
// level: the runner gathers a crowd on his own, the crowd marches over the final track, and the
// level reaches the result screen as a success.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using GameCoreTest::State;

class FinalTrackFlowTest : public GameCoreTest::GameSceneFixture {};

TEST_F(FinalTrackFlowTest, ALevelEndingOnAFinalTrackWithACrowdReachesTheResult) {
    kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::string("");
    Engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntil(State::MainMenu));
    Zorbit::FinalTrack* track = Get<Zorbit::FinalTrackService>().CurrentFinalTarck();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Boss(), nullptr) << "the boss waits at the end of the chosen track";
    EXPECT_TRUE(track->Boss()->_isBossHead);

    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 10));
    // Nobody steers: heads standing aside would otherwise catch the runner.
    Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    ASSERT_TRUE(RunUntil(State::FinalTrackPrepare, 60 * 40));
    const std::vector<Zorbit::Head*> crowd = Get<Zorbit::PursueService>().GetHeads();
    ASSERT_GE(crowd.size(), 2u) << "the run gathered a crowd";
    // Unsteered, the runner gathers fewer heads than a player would: at their top stage they
    // get through the blocks all the same.
    for (Zorbit::Head* head : crowd) head->SetEvolve(head->EvolveStage().MaxStage());

    // The march over 60 units takes six seconds, then the runner sprays the boss full, and the
    // result comes three seconds after that.
    ASSERT_TRUE(RunUntil(State::Result, 60 * 25));
    EXPECT_EQ(Get<Zorbit::LevelResultStatsService>().CurrentData().Result,
              Zorbit::LevelResultOption::Complete);
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "head go to final boss head"), 1);
    EXPECT_TRUE(track->Boss()->Thirst().IsEmpty().Value()) << "the jet reached the boss";
    EXPECT_EQ(log.Count(Engine::LogLevel::Debug, "FinalTrackMultiplier: "), 1);
    EXPECT_EQ(Storage().CurrentLevelendNumber.Value(), 1);
}

}  // namespace
