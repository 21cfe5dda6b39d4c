// The stored JSON texts of earned reward heads, remaining advert prices and bought evolutions,
// and the evolution prices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/EvolvePricesService.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "tests/game/meta/CollectionRig.h"

namespace {

// The three repositories over one rig, with a count of the writes of each stored text.
class StoredHeadListsTest : public testing::Test {
protected:
    // Subscribes after the load, so that loading is not counted as a write. A test that needs
    // stored texts puts them into the store before calling this.
    void Load() {
        rig.Load();
        Count(rig.storage.RewardedHeads, rewardedWrites);
        Count(rig.storage.RewardHeadsPrices, pricesWrites);
        Count(rig.storage.HeadsUpgrades, upgradesWrites);
    }
    // Subscribing calls back at once, which lifts the counter from -1 to 0; after that each
    // notification adds one. The counter is held by reference and must outlive the subscription.
    void Count(DEZ::StoragePropertyString& property, int& writes) {
        writes = -1;  // the current value handed at once is no write
        subscriptions.Add(property.Subscribe([&writes](const std::string&) { ++writes; }));
    }
    // The fallback keeps a key that was never written apart from one that holds an empty text.
    std::string Stored(const char* key) { return rig.store.GetString(key, "<none>"); }

    // Declared before the two repositories, since their initializers already use its storage.
    MetaTest::CollectionRig rig;
    Zorbit::RewardHeadsPricesRepository prices{rig.storage};
    Zorbit::EvolveHeadsRepository evolves{rig.storage};
    int rewardedWrites = 0, pricesWrites = 0, upgradesWrites = 0;
    // Declared last and so destroyed first, while the counters and the rig's properties its
    // callbacks refer to still exist.
    Engine::CompositeDisposable subscriptions;
};

TEST_F(StoredHeadListsTest, EarnedRewardHeadsAreStoredInTheOrderEarnedWithoutRepeats) {
    Load();
    rig.rewardHeads.AddIfNotExist(13);
    rig.rewardHeads.AddIfNotExist(11);
    EXPECT_EQ(Stored("REWARDEDHEADS"), R"({"Ids":[13,11]})");
    EXPECT_EQ(rewardedWrites, 2);
    rig.rewardHeads.AddIfNotExist(13);
    EXPECT_EQ(rewardedWrites, 2) << "an id already held writes nothing";
    EXPECT_TRUE(rig.rewardHeads.Contain(11));
    EXPECT_FALSE(rig.rewardHeads.Contain(12));
}

// The price lists have different lengths on purpose: 15 pairs with 2, and 16 finds no partner. A
// head without a stored evolution, such as 14, reads as stage 0.
TEST_F(StoredHeadListsTest, StoredTextsAreReadInTheirForms) {
    rig.store.SetString("REWARDEDHEADS", R"({"Ids":[13,11]})");
    rig.store.SetString("REWARDHEADSPRICES", R"({"D":{"keyData":[15,16],"valueData":[2]}})");
    rig.store.SetString("HEADSUPGRADES", R"({"D":{"keyData":[13],"valueData":[1]}})");
    Load();
    EXPECT_EQ(rig.rewardHeads.IDsContainer().Ids, (std::vector<int>{13, 11}));
    int price = -1;
    EXPECT_TRUE(prices.TryGetPrice(15, price));
    EXPECT_EQ(price, 2);
    EXPECT_FALSE(prices.TryGetPrice(16, price)) << "a key without a value is dropped";
    EXPECT_EQ(evolves.GetEvolve(13), 1);
    EXPECT_EQ(evolves.GetEvolve(14), 0);
}

TEST_F(StoredHeadListsTest, PricesAreStoredAsTwoListsAndEveryChangeWrites) {
    Load();
    prices.SetPriceFor(15, 3);
    prices.SetPriceFor(15, 2);
    EXPECT_EQ(Stored("REWARDHEADSPRICES"), R"({"D":{"keyData":[15],"valueData":[2]}})");
    prices.RemovePriceFor(15);
    prices.RemovePriceFor(15);
    // Two sets and two removals make 4, though the second removal finds nothing to remove.
    EXPECT_EQ(pricesWrites, 4) << "removing a missing entry still writes";
    EXPECT_EQ(Stored("REWARDHEADSPRICES"), R"({"D":{"keyData":[],"valueData":[]}})");
    int price = -1;
    EXPECT_FALSE(prices.TryGetPrice(15, price));
    // A failed lookup leaves the caller's variable as it was.
    EXPECT_EQ(price, -1);
}

TEST_F(StoredHeadListsTest, TwoBoughtEvolutionsAreStoredAndPricedByStage) {
    Load();
    Zorbit::EvolvePricesService pricing{rig.dvr};
    std::vector<int> paid;
    for (int i = 0; i < 2; ++i) {
        // The price is read before the stage goes up, so stage 0 gives 150 and stage 1 gives 250.
        paid.push_back(pricing.GetPriceForEvolve(evolves.GetEvolve(13)));
        evolves.UpgradeEvolveFor(13);
    }
    EXPECT_EQ(paid, (std::vector<int>{150, 250}));
    EXPECT_EQ(evolves.GetEvolve(13), 2);
    EXPECT_EQ(Stored("HEADSUPGRADES"), R"({"D":{"keyData":[13],"valueData":[2]}})");
    EXPECT_EQ(upgradesWrites, 2);
}

// The tuned values are set after the service is made and still count, so prices must not be kept
// from construction. Stage 2 has no price of its own and gets the second one.
TEST_F(StoredHeadListsTest, EvolutionPricesFollowTheTuningAtEveryCall) {
    Load();
    Zorbit::EvolvePricesService pricing{rig.dvr};
    rig.kit.tuned["I_EVOLVE_ONE_COST"] = 10;
    rig.kit.tuned["I_EVOLVE_TWO_COST"] = 20;
    EXPECT_EQ(pricing.GetPriceForEvolve(0), 10);
    EXPECT_EQ(pricing.GetPriceForEvolve(1), 20);
    EXPECT_EQ(pricing.GetPriceForEvolve(2), 20);
}

TEST_F(StoredHeadListsTest, AnEmptyOrDamagedStoredTextIsAnEmptyCollectionThatTheNextWriteMends) {
    struct Row {
        const char* text;
        int warnings;
    };
    // An empty text is a normal start and stays silent. A damaged one warns once however many of
    // its parts are wrong: the last row has a bad id and a bad key, yet counts 1.
    const Row rows[] = {
        {"", 0},
        {"{not json", 1},
        {"[1, 2", 1},
        {"[13, 11]", 1},
        {R"({"Ids":"13"})", 1},
        {R"({"D":5})", 1},
        {R"({"Ids":[1.5],"D":{"keyData":["a"],"valueData":[1]}})", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        // Each row needs its own rig, or the lists already read for one row would answer for the
        // next.
        MetaTest::CollectionRig fresh;
        for (const char* key : {"REWARDEDHEADS", "REWARDHEADSPRICES", "HEADSUPGRADES"}) {
            fresh.store.SetString(key, row.text);
        }
        fresh.Load();
        Zorbit::RewardHeadsPricesRepository freshPrices{fresh.storage};
        Zorbit::EvolveHeadsRepository freshEvolves{fresh.storage};
        // The capture starts after the load and the repositories, and still sees all the warnings:
        // the texts are parsed when the containers are first read below.
        Engine::LogCapture log;
        EXPECT_TRUE(fresh.rewardHeads.IDsContainer().Ids.empty());
        EXPECT_TRUE(freshPrices.PricesContainer().D.empty());
        EXPECT_TRUE(freshEvolves.Evolves().D.empty());
        // The same text sits under three keys, so a damaged one gives 3 warnings.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3 * row.warnings) << "one per text";

        // Writing over a damaged text leaves a well-formed one that holds just the new entry.
        fresh.rewardHeads.AddIfNotExist(4);
        freshEvolves.UpgradeEvolveFor(4);
        EXPECT_EQ(fresh.store.GetString("REWARDEDHEADS"), R"({"Ids":[4]})");
        EXPECT_EQ(fresh.store.GetString("HEADSUPGRADES"),
                  R"({"D":{"keyData":[4],"valueData":[1]}})");
    }
}

}  // namespace
