// A fixed fight keeps its course: the crowd sprayed in on the fight level's track and the arena
// filled up (the moment the frame benchmark times), played with nobody at the stick until it
// is decided. The winner, the frame it was decided on, who fell on which frame and who is left
// with what health were recorded once; a change to how fighters find their targets, keep apart
// or move must leave all of them as they were.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "engine/core/Random.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/levelend/FightService.h"
#include "tests/engine/core/Journal.h"

namespace {

struct ReplayCase {
    int crowd = 0;
    int enemies = 0;
    // Recorded from a run: the winner, the frame of the fight it was decided on, every fall
    // as "<side><index>@<frame>" in the order they happened (c: crowd in crowd order, e: enemy
    // in arena order), and the survivors as "<side><index>:<health>".
    bool crowdWins = false;
    int decidedFrame = 0;
    std::string falls;
    std::string survivors;
};

// Failure messages and the test list name a case by its sides, not by its bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.crowd << " against " << c.enemies;
}

class FightReplayTest : public testing::TestWithParam<ReplayCase> {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::Random::InitState(0);
        Zorbit::ConsoleDebugService::ResetSwitches();
    }
    void TearDown() override {
        EngineTest::ResetEngineGlobals();
        Zorbit::ConsoleDebugService::ResetSwitches();
    }
};

std::string Label(const Zorbit::Head* head, const std::vector<Zorbit::Head*>& crowd,
                  const std::vector<Zorbit::Head*>& enemies) {
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        if (crowd[i] == head) return "c" + std::to_string(i);
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i] == head) return "e" + std::to_string(i);
    }
    return "?";
}

TEST_P(FightReplayTest, PlaysTheRecordedFight) {
    const ReplayCase& c = GetParam();
    Bench::Game game(Bench::kFightLevel);
    ASSERT_TRUE(game.Get<Zorbit::LevelendService>().IsFightLevelend());
    game.FillArena(c.enemies);
    ASSERT_TRUE(Bench::CrowdAtLevelEnd(game, c.crowd, Bench::State::Fight));

    auto& fight = game.Get<Zorbit::FightService>();
    const std::vector<Zorbit::Head*> crowd = game.Get<Zorbit::PursueService>().GetHeads();
    const std::vector<Zorbit::Head*> enemies =
        game.CurrentLevel().Arena()->FightHeads()->GetHeads();
    ASSERT_EQ(crowd.size(), static_cast<std::size_t>(c.crowd));
    ASSERT_EQ(enemies.size(), static_cast<std::size_t>(c.enemies));

    std::vector<bool> results;
    const Engine::Disposable finished =
        fight.FightFinished.Subscribe([&results](bool won) { results.push_back(won); });
    std::vector<Zorbit::Head*> all = crowd;
    all.insert(all.end(), enemies.begin(), enemies.end());
    std::vector<bool> fallen(all.size(), false);
    std::string falls;
    std::string survivors;
    int frame = 0;
    while (results.empty() && frame < 60 * 90) {
        game.Frames(1);
        ++frame;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (fallen[i] || !all[i]->Health || !all[i]->Health->IsEmpty().Value()) continue;
            fallen[i] = true;
            falls += (falls.empty() ? "" : " ") + Label(all[i], crowd, enemies) + "@" +
                     std::to_string(frame);
        }
    }
    finished->Dispose();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (fallen[i] || !all[i]->Health) continue;
        survivors += (survivors.empty() ? "" : " ") + Label(all[i], crowd, enemies) + ":" +
                     std::to_string(all[i]->Health->Value().Value());
    }
    ASSERT_FALSE(results.empty()) << "the fight is decided within 90 s";
    EXPECT_EQ(results.front(), c.crowdWins);
    EXPECT_EQ(frame, c.decidedFrame);
    EXPECT_EQ(falls, c.falls);
    EXPECT_EQ(survivors, c.survivors);
}

// The benchmark's 40 against 40, won by the crowd after a long brawl, and a small crowd that
// loses to a bigger arena.
const ReplayCase kRecorded[] = {
    {40, 40, true, 1543,
     "e2@38 c36@70 c38@77 e3@77 c39@82 c37@86 e0@86 c34@93 e4@125 c30@144 e1@151 e10@167 c31@168 "
     "c35@173 e9@175 c32@232 c20@258 c29@261 e13@279 e19@285 c33@300 e22@306 e18@308 e16@320 "
     "e17@320 e14@321 c17@327 e7@342 e5@345 e8@356 e23@374 e27@380 e25@386 c26@393 c8@398 "
     "c22@401 c5@406 c14@407 e28@427 c2@438 e31@450 c18@459 e26@464 e35@465 c11@466 e34@481 "
     "e37@485 e32@493 e36@528 c25@538 c23@543 c0@549 c15@606 c7@616 e6@648 c16@683 c21@769 "
     "e29@792 c28@841 c27@845 e24@931 c10@938 e15@997 c24@1075 e12@1152 c12@1153 e38@1157 "
     "e33@1226 c13@1322 e39@1377 e30@1451 e21@1470 c19@1535 e20@1536 e11@1543",
     "c1:31 c3:41 c4:36 c6:6 c9:20"},
    {12, 20, false, 493,
     "e3@96 e2@162 e1@260 c11@262 c7@286 c5@287 e0@293 c0@300 c2@306 c8@347 c10@379 c9@409 c6@421 "
     "c4@424 c1@469 c3@493",
     "e4:12 e5:23 e6:36 e7:12 e8:28 e9:5 e10:9 e11:45 e12:51 e13:12 e14:13 e15:36 e16:22 e17:23 "
     "e18:15 e19:9"},
};

std::string CaseName(const testing::TestParamInfo<ReplayCase>& param) {
    return "Crowd" + std::to_string(param.param.crowd) + "Against" +
           std::to_string(param.param.enemies);
}

INSTANTIATE_TEST_SUITE_P(Recorded, FightReplayTest, testing::ValuesIn(kRecorded), CaseName);

}  // namespace
