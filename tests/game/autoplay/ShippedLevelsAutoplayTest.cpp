// Every shipped level is played headless by the autoplay bot, each from its own fresh progress:
// steered, every one is completed (a final track's boss filled); not steered, every level after
// the first five ends on its track.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/autoplay/HeadlessAutoplay.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/level/LevelsStorage.h"
#include "game/level/LevelsStoragesStorage.h"
#include "game/storage/DVR.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/engine/core/Journal.h"

namespace {

using namespace Zorbit;

constexpr std::uint32_t kSeed = 20261223;
constexpr float kMaxLevelSeconds = 240.0f;  // a level that takes longer is stuck

Zorbit::GameContent Content() {
    return LoadGameContent(ContentFiles(FindContentRoot()));
}

// The shipped list the game plays, as many levels as it holds now. Read from the list file
// alone: the cases are made in every process of the test program, and loading the whole content
// there would cost each of them seconds.
int ShippedLevelCount() {
    std::ifstream in(FindContentRoot() / "levels" / "lists.json");
    const nlohmann::json lists = nlohmann::json::parse(in, nullptr, false);
    if (!lists.is_object() || !lists.contains("lists") || lists["lists"].empty()) return 0;
    return static_cast<int>(lists["lists"][0].value("levels", nlohmann::json::array()).size());
}

// One level played from a fresh install standing at `levelIndex`, adverts on screen included.
LevelReport PlayOne(int levelIndex, bool steer) {
    EngineTest::ResetEngineGlobals();
    Engine::TweenManager::Reset();
    Engine::Random::InitState(kSeed + static_cast<std::uint32_t>(levelIndex));
    LevelReport report;
    {
        Platform::PublisherKit kit;
        kit.AttachToFrame();
        Platform::IPublisherKit* previous = DVR::SetKit(&kit);
        Engine::MemoryKeyValueStore store;
        store.SetInt("CURRENTLEVEL", levelIndex);
        AutoplayTuning tuning;
        tuning.steer = steer;
        {
            HeadlessAutoplay autoplay(store, Content(), &kit, tuning);
            const std::vector<LevelReport> reports = autoplay.Play(1, {}, kMaxLevelSeconds);
            if (!reports.empty()) report = reports.front();
        }
        DVR::SetKit(previous);
    }
    Engine::TweenManager::Reset();
    EngineTest::ResetEngineGlobals();
    std::printf("[ bot      ] %s %s\n", steer ? "steered  " : "unsteered",
                report.ToString().c_str());
    return report;
}

class ShippedLevelAutoplay : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelAutoplay, TheSteeringBotCompletesTheLevel) {
    const LevelReport report = PlayOne(GetParam(), true);
    EXPECT_TRUE(report.finished) << report.ToString();
    EXPECT_EQ(report.levelIndex, GetParam());
    EXPECT_TRUE(report.Complete()) << report.ToString();
    EXPECT_GT(report.reward, 0) << report.ToString();
    // From a fresh install the level's first final track is played: a crowd the bot gathers
    // holds out past its obstacles, and the runner sprays the boss full.
    if (!report.fight) {
        EXPECT_TRUE(report.bossFilled) << report.ToString();
    }
}

std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    for (int i = 0; i < ShippedLevelCount(); ++i) levels.push_back(i);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedLevelAutoplay,
                         ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

// The levels before this index teach the game; from it on the track's hazards are real.
constexpr int kFirstHazardousLevel = 5;

TEST(ShippedLevelsUnsteered, EveryLevelFromIndexFiveOnEndsOnTheTrackWithoutSteering) {
    const int count = ShippedLevelCount();
    ASSERT_GT(count, kFirstHazardousLevel);
    std::string passed;  // the levels a runner who does not steer gets through, with how
    for (int i = kFirstHazardousLevel; i < count; ++i) {
        const LevelReport report = PlayOne(i, false);
        ASSERT_TRUE(report.finished) << report.ToString();
        if (report.result != LevelResultOption::FailTrack) passed += "\n  " + report.ToString();
    }
    EXPECT_EQ(passed, "") << "levels that did not end on the track without steering:";
}

}  // namespace
