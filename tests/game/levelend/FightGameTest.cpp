// A fight level end through the whole game, with the shipped levels: the runner sprays his
// crowd along the track, the crowd jumps onto the arena and fights the arena's enemies with
// nobody at the stick, and the result screen follows, won or lost, within a bounded time.

#include <gtest/gtest.h>

#include "game/character/CharacterImmortalityService.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/level/Level.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FightArenaHeads.h"
#include "game/levelend/FightService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using GameCoreTest::State;
using Zorbit::LevelResultOption;

class FightGameTest : public GameCoreTest::GameSceneFixture,
                      public testing::WithParamInterface<int> {};

TEST_P(FightGameTest, ACrowdAgainstTheArenasEnemiesReachesTheResult) {
    kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::to_string(GetParam());
    store.SetInt("CURRENTLEVEL", GetParam());
    store.SetInt("RATEUSSHOWED", 1);  // the rate-us question would wait for an answer
    Launch();
    ASSERT_TRUE(RunUntil(State::MainMenu));
    Zorbit::FightArena* arena = CurrentLevel()->Arena();
    ASSERT_NE(arena, nullptr);
    const std::vector<Zorbit::Head*> enemies = arena->FightHeads()->GetHeads();
    ASSERT_GE(enemies.size(), 2u) << "every shipped arena has enemies";

    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 10));
    // Nobody steers: heads standing aside would otherwise catch the runner.
    Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    ASSERT_TRUE(RunUntil(State::FightPrepare, 60 * 60));
    const std::size_t crowd = Get<Zorbit::PursueService>().GetHeads().size();
    EXPECT_GE(crowd, 1u) << "the runner sprayed some heads into his crowd";
    for (const Zorbit::Head* enemy : enemies) {
        EXPECT_EQ(enemy->CurrentState(), Zorbit::Head::State::FightPrepare);
    }

    int fightFrames = 0;
    ASSERT_TRUE(RunUntil(State::Fight, 120));
    const bool decided = Engine::HeadlessLoop::RunUntil(
        *scene, [&] { return ++fightFrames, Flow().CurrentState() == State::Result; }, 60 * 90);
    ASSERT_TRUE(decided || Current() == State::Result) << "the fight ends within 90 s";
    const LevelResultOption result = Get<Zorbit::LevelResultStatsService>().CurrentData().Result;
    EXPECT_TRUE(result == LevelResultOption::Complete || result == LevelResultOption::FailFight);
    // The side that is left is the side that won.
    int enemiesLeft = 0;
    for (const Zorbit::Head* enemy : enemies) {
        if (enemy->Health && !enemy->Health->IsEmpty().Value()) ++enemiesLeft;
    }
    EXPECT_EQ(result == LevelResultOption::Complete, enemiesLeft == 0);
    std::printf("level %d: crowd %zu vs %zu enemies -> %s after %.1f s\n", GetParam(), crowd,
                enemies.size(), result == LevelResultOption::Complete ? "won" : "lost",
                static_cast<float>(fightFrames) / 60.0f);
}

// The first levels, and the levels the default tuning ends in a fight.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, FightGameTest,
                         testing::Values(0, 1, 2, 3, 4, 5, 6, 11, 18, 22));

}  // namespace
