// The whole chain from the runner's jet to his crowd, in the real scene with the shipped first
// level: the rays reach the heads' sprayable volumes, the heads drink, jump and follow him.

#include <gtest/gtest.h>

#include "game/character/CharacterImmortalityService.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/level/Level.h"
#include "game/level/LevelHeadsContainer.h"
#include "game/level/LevelService.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class SprayingTest : public GameCoreTest::GameSceneFixture {};

TEST_F(SprayingTest, TheFirstLevelsHeadsDrinkAndJoinTheCrowd) {
    Launch();
    ASSERT_TRUE(RunUntil(GameCoreTest::State::MainMenu));
    Zorbit::Level* level = Get<Zorbit::LevelService>().CurrentLevel();
    ASSERT_NE(level, nullptr);
    const auto& heads = level->LevelHeads().Heads();
    ASSERT_GE(heads.size(), 5u) << "the first level places its heads";
    for (const Zorbit::Head* head : heads) {
        EXPECT_EQ(head->CurrentState(), Zorbit::Head::State::Thirst);
    }

    TapPlayArea();
    ASSERT_TRUE(RunUntil(GameCoreTest::State::Game, 10));
    // Nobody steers: heads standing aside would otherwise catch the runner.
    Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    Frames(60 * 6);
    // Heads of one kind merge: a newcomer evolves the crowd head of its kind until that one is
    // at its top stage, then takes a place of its own.
    int filled = 0;
    int joined = 0;
    int merged = 0;
    int jumping = 0;
    for (const Zorbit::Head* head : heads) {
        const Zorbit::Head::State state = head->CurrentState();
        if (state == Zorbit::Head::State::Thirst) continue;
        ++filled;
        if (state == Zorbit::Head::State::Pursue) ++joined;
        if (state == Zorbit::Head::State::Merge) ++merged;
        if (state == Zorbit::Head::State::JumpToPursue) ++jumping;
    }
    EXPECT_GE(filled, 4) << "the heads in the lane ahead are sprayed full";
    EXPECT_EQ(joined + merged + jumping, filled) << "a filled head is on its way or arrived";
    EXPECT_EQ(static_cast<std::size_t>(joined), Get<Zorbit::PursueService>().Count());
    int stages = 0;
    for (Zorbit::Head* head : Get<Zorbit::PursueService>().GetHeads()) {
        stages += head->EvolveStage().Stage().Value();
    }
    EXPECT_EQ(stages, merged) << "every merge raised a crowd head by one stage";
}

}  // namespace
