// The bot spends its coins in the main menu as a player would: gun upgrades it can pay for in
// coins, never one that asks for an advert.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/autoplay/HeadlessAutoplay.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/storage/DVR.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/engine/core/Journal.h"

namespace {

using namespace Zorbit;

struct UpgradeCase {
    const char* name;
    int money;
    bool buyUpgrades;
    bool expectBought;
};

class AutoplayUpgrades : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(AutoplayUpgrades, TheBotBuysGunUpgradesWithCoinsOnlyWhenTuningAllows) {
    const UpgradeCase& c = GetParam();
    EngineTest::ResetEngineGlobals();
    Engine::TweenManager::Reset();
    Engine::Random::InitState(7);
    Engine::MemoryKeyValueStore store;
    {
        Platform::PublisherKit kit;
        kit.AttachToFrame();
        Platform::IPublisherKit* previous = DVR::SetKit(&kit);
        store.SetInt("CURRENTLEVEL", 3);  // the upgrade menu shows from the third level
        store.SetInt("MONEY", c.money);
        AutoplayTuning tuning;
        tuning.steer = false;  // the run itself does not matter here
        tuning.buyUpgrades = c.buyUpgrades;
        {
            HeadlessAutoplay autoplay(store, LoadGameContent(ContentFiles(FindContentRoot())), &kit,
                                      tuning);
            const std::vector<LevelReport> reports = autoplay.Play(1, {}, 240.0f);
            ASSERT_EQ(reports.size(), 1u);
        }
        DVR::SetKit(previous);
    }
    Engine::TweenManager::Reset();
    EngineTest::ResetEngineGlobals();
    const int distance = store.GetInt("FIREDISTANCELEVEL", 0);
    const int rate = store.GetInt("FIRERATELEVEL", 0);
    if (c.expectBought) {
        // 500 coins pay for range 100, rate 120 and range 140, the cheaper card each time;
        // the next ones (rate 160, range 180) are then out of reach.
        EXPECT_EQ(distance, 2);
        EXPECT_EQ(rate, 1);
    } else {
        EXPECT_EQ(distance, 0);
        EXPECT_EQ(rate, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, AutoplayUpgrades,
    ::testing::Values(UpgradeCase{"CoinsBuyTheCheaperCardsInTurn", 500, true, true},
                      UpgradeCase{"AnAdvertPriceIsLeftAlone", 0, true, false},
                      UpgradeCase{"SwitchedOffBuysNothing", 500, false, false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& test) { return test.param.name; });

}  // namespace
