// The gun upgrades: stored levels, table records clamped to the table, the two bonuses and what a
// purchase of one kind does to the other, the offer's first level.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/meta/UpgradePlayerService.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/meta/UpgradesRig.h"

namespace {

using Zorbit::PlayerUpgrade;

// The rig makes the service and loads the stored levels in separate steps, Make and Load, so a
// test can choose their order. Stored values are put into the rig's store before Load.
class UpgradePlayerServiceTest : public testing::Test {
protected:
    // The engine's globals are reset before the scene is made, so nothing left by an earlier test
    // reaches it.
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
    }
    // The scene goes before the rig, and the globals are reset last, when neither is left.
    void TearDown() override {
        scene.reset();
        rig.reset();
        EngineTest::ResetEngineGlobals();
    }

    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<MetaTest::UpgradesRig> rig;
};

// The stored level and the table record part ways past the end: level 7 is reported as 7, while
// its price and bonus come from the last record, index 2.
TEST_F(UpgradePlayerServiceTest, RecordsFollowTheStoredLevelAndStopAtTheTablesEnd) {
    struct Case {
        const char* name;
        int storedLevel;
        int price;
        float bonus;
    };
    const Case cases[] = {
        {"the first level", 0, 10, 0.0f},
        {"inside the table", 1, 20, 0.25f},
        {"the last record", 2, 30, 0.5f},
        {"beyond the table: the last record again", 7, 30, 0.5f},
    };
    for (const Case& c : cases) {
        // Each case needs its own store and service. Assigning the scene first drops the old one
        // before the old rig, the same order as in TearDown.
        scene = std::make_unique<Engine::Scene>();
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
        rig->store.SetInt("FIREDISTANCELEVEL", c.storedLevel);
        rig->Load();
        Zorbit::UpgradePlayerService& service = rig->Make();
        EXPECT_EQ(service.GetLevel(PlayerUpgrade::Distance), c.storedLevel) << c.name;
        EXPECT_EQ(service.GetData(PlayerUpgrade::Distance).Price, c.price) << c.name;
        EXPECT_FLOAT_EQ(service.Distance().Value(), c.bonus) << c.name;
        // Nothing is stored for the rate, so it stays at level 0 and must not follow the distance.
        EXPECT_FLOAT_EQ(service.Rate().Value(), 0.0f) << c.name;
    }
}

// The level has no upper limit, only the lookup does: 5 becomes 6, while the record stays the last
// one, 25 coins and a bonus of 0.5.
TEST_F(UpgradePlayerServiceTest, BeyondTheTableAPurchaseIsStillAllowed) {
    rig->store.SetInt("FIRERATELEVEL", 5);
    rig->Load();
    Zorbit::UpgradePlayerService& service = rig->Make();
    service.Upgradelevel(PlayerUpgrade::Rate);
    EXPECT_EQ(service.GetLevel(PlayerUpgrade::Rate), 6);
    // The fallback of -1 would show a level that was never written.
    EXPECT_EQ(rig->store.GetInt("FIRERATELEVEL", -1), 6) << "stored at once";
    EXPECT_EQ(service.GetData(PlayerUpgrade::Rate).Price, 25);
    EXPECT_FLOAT_EQ(service.Rate().Value(), 0.5f);
}

// Each case starts with the distance at level 1, bonus 0.25, and the rate at level 0. Buying the
// rate lifts it to 0.5; buying the distance lifts that to level 2, also 0.5.
TEST_F(UpgradePlayerServiceTest, BuyingOneKindRefreshesItsBonusAtOnceAndLeavesTheOther) {
    struct Case {
        PlayerUpgrade bought;
        float distanceAfter;
        float rateAfter;
    };
    const Case cases[] = {
        {PlayerUpgrade::Rate, 0.25f, 0.5f},
        {PlayerUpgrade::Distance, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        scene = std::make_unique<Engine::Scene>();
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
        rig->store.SetInt("FIREDISTANCELEVEL", 1);
        rig->Load();
        Zorbit::UpgradePlayerService& service = rig->Make();
        std::vector<float> distances, rates;
        auto d = service.Distance().Subscribe([&](float v) { distances.push_back(v); });
        auto r = service.Rate().Subscribe([&](float v) { rates.push_back(v); });
        service.Upgradelevel(c.bought);
        EXPECT_FLOAT_EQ(service.Distance().Value(), c.distanceAfter) << ToString(c.bought);
        EXPECT_FLOAT_EQ(service.Rate().Value(), c.rateAfter) << ToString(c.bought);
        // Only the bought kind's bonus notified (once, with its new value).
        EXPECT_EQ(distances.size() + rates.size(), 3u) << ToString(c.bought);
        d->Dispose();
        r->Dispose();
    }
}

// The callback asks the service for the level, so each pair shows that the new level is in place
// before the notification goes out.
TEST_F(UpgradePlayerServiceTest, OnUpdatedFollowsTheStoredLevel) {
    rig->Load();
    Zorbit::UpgradePlayerService& service = rig->Make();
    std::vector<std::pair<PlayerUpgrade, int>> updates;
    auto subscription = service.OnUpdated().Subscribe(
        [&](PlayerUpgrade upgrade) { updates.emplace_back(upgrade, service.GetLevel(upgrade)); });
    service.Upgradelevel(PlayerUpgrade::Distance);
    service.Upgradelevel(PlayerUpgrade::Rate);
    service.Upgradelevel(PlayerUpgrade::Distance);
    service.SetLevel(PlayerUpgrade::Rate, 0);  // a plain write is no purchase
    subscription->Dispose();
    EXPECT_EQ(updates, (std::vector<std::pair<PlayerUpgrade, int>>{{PlayerUpgrade::Distance, 1},
                                                                   {PlayerUpgrade::Rate, 1},
                                                                   {PlayerUpgrade::Distance, 2}}));
}

// Turns the usual order round: the service is made first and the levels arrive later. The bonuses
// must follow the load by themselves, distance level 2 and rate level 1 both giving 0.5.
TEST_F(UpgradePlayerServiceTest, BonusesMadeBeforeTheLoadFollowTheLoadedLevels) {
    rig->store.SetInt("FIREDISTANCELEVEL", 2);
    rig->store.SetInt("FIRERATELEVEL", 1);
    Zorbit::UpgradePlayerService& service = rig->Make();
    EXPECT_FLOAT_EQ(service.Distance().Value(), 0.0f) << "unloaded levels read 0";
    rig->Load();
    EXPECT_FLOAT_EQ(service.Distance().Value(), 0.5f);
    EXPECT_FLOAT_EQ(service.Rate().Value(), 0.5f);
}

// The first offered level itself counts: 1 is still too early and 2 is enough.
TEST_F(UpgradePlayerServiceTest, UpgradesAreOfferedFromTheDesignersLevelOn) {
    rig->Load();
    Zorbit::UpgradePlayerService& service = rig->Make();
    struct Case {
        int currentLevel;
        bool available;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{9, true}}) {
        rig->storage->CurrentLevel.SetValue(c.currentLevel);
        EXPECT_EQ(service.IsAvailable(), c.available) << "level " << c.currentLevel;
    }
}

// The error comes as soon as the service is made, before a level or a price is asked for, so an
// incomplete table cannot go unnoticed until a purchase.
TEST_F(UpgradePlayerServiceTest, ATableMissingAKindIsAProgrammingError) {
    rig->tables._upgrades.erase(PlayerUpgrade::Rate);
    rig->Load();
    EXPECT_THROW(rig->Make(), std::logic_error);
}

// With two records, -1 gives index 0 and 100 gives index 1. An empty table has no record to clamp
// to and gives price 0 and bonus 0.
TEST(UpgradeConfigTest, LevelsAreClampedToTheTable) {
    const Zorbit::UpgradeConfig table({{10, 0.0f}, {20, 0.25f}});
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetData(-1).Price, 10);
    EXPECT_EQ(table.GetData(1).Price, 20);
    EXPECT_EQ(table.GetData(100).Price, 20);
    const Zorbit::UpgradeConfig empty;
    EXPECT_EQ(empty.GetData(3), (Zorbit::UpgradeConfig::Data{0, 0.0f}));
}

// Checks the values a default config carries, not the rig's tables, so a change to the designer's
// numbers has to keep these rules.
TEST(UpgradesStorageConfigTest, DesignerTablesGiveBothKindsRisingPricesAndBonuses) {
    const Zorbit::UpgradesStorageConfig config;
    for (PlayerUpgrade upgrade : {PlayerUpgrade::Distance, PlayerUpgrade::Rate}) {
        EXPECT_FLOAT_EQ(config.GetData(upgrade, 0).Value, 0.0f) << "no bonus before a purchase";
        const int count = config._upgrades.at(upgrade).Count();
        // With fewer than two records the loop below would compare nothing and pass, so the test
        // stops here instead.
        ASSERT_GE(count, 2);
        // Starts at 1 because each level is compared with the one before. Both price and bonus
        // must rise strictly, so two equal neighbours fail.
        for (int level = 1; level < count; ++level) {
            EXPECT_GT(config.GetData(upgrade, level).Price,
                      config.GetData(upgrade, level - 1).Price);
            EXPECT_GT(config.GetData(upgrade, level).Value,
                      config.GetData(upgrade, level - 1).Value);
            EXPECT_LE(config.GetData(upgrade, level).Value, 1.0f);
        }
    }
}

}  // namespace
