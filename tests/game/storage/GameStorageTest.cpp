/*
 * Checks how GameStorage loads its properties from a key-value store, writes them back and takes
 * designer defaults. The order of calls matters throughout: the store is set first, then any
 * defaults are applied, then Load reads the keys, and after that SetValue both notifies
 * subscribers and writes. Most tests use a CountingStore, whose record of reads and writes shows
 * what reached the store as well as what the properties hold. One test uses an SQLite file
 * instead, written in a child process and read back in this one.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/storage/GameStorage.h"
#include "game/storage/GameStorageDefaults.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/framework/storage/CountingStore.h"

namespace {

using FrameworkTest::CountingStore;
using Value = std::variant<int, bool, float, std::string>;

// The value is compared as a variant, so its type counts too: a property that held int 1 would not
// match the bool true expected for HAPTIC.
struct Field {
    const char* key;
    Value firstStart;
};

// The stored keys in load order, with the first-start value of each.
const std::vector<Field> kFields = {
    {"CURRENTLEVEL", 0},          {"MONEY", 0},
    {"CURRENTLEVELENDNUMBER", 0}, {"HAPTIC", true},
    {"SOUNDLEVEL", 1.0f},         {"SCREAMLEVEL", 1.0f},
    {"REWARDEDHEADS", ""},        {"REWARDHEADSPRICES", ""},
    {"HEADSUPGRADES", ""},        {"FIREDISTANCELEVEL", 0},
    {"FIRERATELEVEL", 0},         {"NEWSHOPITEMS", false},
    {"RATEUSSHOWED", false},
};

class GameStorageTest : public ::testing::Test {
protected:
    // Stops short of Load on purpose, so a test can subscribe or apply designer defaults while the
    // properties still hold their zero values.
    Zorbit::GameStorage& Make(Engine::IKeyValueStore& backing) {
        auto& storage = _scene.CreateGameObject("storage").AddComponent<Zorbit::GameStorage>();
        storage.SetStore(backing);
        return storage;
    }
    Zorbit::GameStorage& Make() { return Make(store); }

    // Every property with its field name, as the value it holds.
    static std::vector<Value> Values(const Zorbit::GameStorage& storage) {
        std::vector<Value> values;
        // The visitor gets a pointer to member whose type differs from field to field, hence the
        // generic lambda; the variant brings the values back to one type, in the order of the
        // visit.
        Zorbit::GameStorage::ForEachField(
            [&](std::string_view, auto field) { values.emplace_back((storage.*field).Value()); });
        return values;
    }

    // Declared before _scene and so destroyed after it: the storage components in the scene go
    // before the store they point to.
    CountingStore store;

private:
    Engine::Scene _scene;
};

TEST_F(GameStorageTest, FreshInstallLoadsFirstStartValuesAndCreatesEachKeyOnItsFirstWrite) {
    auto& storage = Make();
    storage.Load();

    std::vector<std::string> expectedKeys;
    for (const Field& field : kFields) expectedKeys.push_back(field.key);
    EXPECT_EQ(store.reads, expectedKeys);  // every key, once, in declaration order
    EXPECT_TRUE(store.writes.empty());     // loading a default writes nothing

    const std::vector<Value> values = Values(storage);
    // Must hold before the loop below, which uses one index for both lists.
    ASSERT_EQ(values.size(), kFields.size());
    std::size_t i = 0;
    Zorbit::GameStorage::ForEachField([&](std::string_view name, auto field) {
        SCOPED_TRACE(std::string(name));
        const Field& expected = kFields[i];
        EXPECT_EQ(values[i], expected.firstStart);
        auto& property = storage.*field;
        EXPECT_EQ(property.PropertyName(), expected.key);
        EXPECT_FALSE(store.HasKey(expected.key));
        // Writes back the value already held. The key appears all the same, because a write is not
        // skipped for being equal to the current value.
        property.SetValue(property.Value());
        EXPECT_TRUE(store.HasKey(expected.key));
        ++i;
    });
    EXPECT_EQ(store.writes, expectedKeys);
}

// A subscriber is called at once with the current value and again by Load. Haptic shows the
// difference best: its zero value is false while its first-start value is true, so a default set
// too early would give {true, true}.
TEST_F(GameStorageTest, BeforeLoadSubscribersSeeTheZeroValueThenTheLoadedOne) {
    store.SetInt("MONEY", 120);
    auto& storage = Make();
    std::vector<bool> haptic;
    std::vector<int> money;
    // Declared after both vectors, so it is destroyed before the vectors that its callbacks write
    // to.
    Engine::CompositeDisposable subscriptions;
    subscriptions.Add(storage.Haptic.Subscribe([&](bool on) { haptic.push_back(on); }));
    subscriptions.Add(storage.Money.Subscribe([&](int coins) { money.push_back(coins); }));
    storage.Load();
    EXPECT_EQ(haptic, (std::vector<bool>{false, true}));  // zero value, not the default
    EXPECT_EQ(money, (std::vector<int>{0, 120}));
}

TEST_F(GameStorageTest, EveryWriteNotifiesAndStoresAlsoTheSameValue) {
    auto& storage = Make();
    storage.Load();
    std::vector<int> seen;
    auto subscription = storage.CurrentLevel.Subscribe([&](int level) { seen.push_back(level); });
    storage.CurrentLevel.SetValue(3);
    storage.CurrentLevel.SetValue(3);
    // The leading 0 is the loaded value, delivered on subscribing; the two 3s are the two writes,
    // neither of them merged.
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 3}));
    EXPECT_EQ(store.Writes("CURRENTLEVEL"), 2);
    EXPECT_EQ(store.GetInt("CURRENTLEVEL"), 3);
}

// The values 2, -1 and the smallest int rule out a reading that tests for exactly 1 or for more
// than 0.
TEST_F(GameStorageTest, BoolsAreStoredAsOneOrZeroAndAnyNonZeroReadsTrue) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true},
                          Case{std::numeric_limits<int>::min(), true}}) {
        SCOPED_TRACE(c.stored);
        CountingStore backing;
        backing.SetInt("NEWSHOPITEMS", c.stored);
        auto& storage = Make(backing);
        storage.Load();
        EXPECT_EQ(storage.NewShopItems.Value(), c.expected);
    }
    auto& storage = Make();
    storage.Load();
    storage.RateUsShowed.SetValue(true);
    // The fallback of -5 tells a stored number from a missing key. It matters most for the false
    // below, where a fallback of 0 would pass even if nothing had been written.
    EXPECT_EQ(store.GetInt("RATEUSSHOWED", -5), 1);
    storage.Haptic.SetValue(false);
    EXPECT_EQ(store.GetInt("HAPTIC", -5), 0);
}

TEST_F(GameStorageTest, DamagedJsonTextsLoadAsTheyAreWithoutAWord) {
    // Their repositories judge these texts; loading must neither parse nor reject them.
    store.SetString("REWARDEDHEADS", "{\"Ids\":[13,");
    store.SetString("REWARDHEADSPRICES", "not json");
    // The explicit length keeps the zero byte, which would otherwise end the string at once; the
    // second byte is not valid UTF-8. Both must come back unchanged.
    store.SetString("HEADSUPGRADES", std::string("\0\xff", 2));
    store.SetInt("MONEY", 40);
    Engine::LogCapture log;
    auto& storage = Make();
    storage.Load();
    EXPECT_EQ(storage.RewardedHeads.Value(), "{\"Ids\":[13,");
    EXPECT_EQ(storage.RewardHeadsPrices.Value(), "not json");
    EXPECT_EQ(storage.HeadsUpgrades.Value(), std::string("\0\xff", 2));
    EXPECT_EQ(storage.Money.Value(), 40);
    EXPECT_TRUE(log.Lines().empty());
}

// The child makes progress and ends, either normally or by SIGKILL, and the parent then opens the
// same file. Each case has its own directory, so the second does not start from the first one's
// level.
TEST_F(GameStorageTest, ProgressSurvivesTheEndOfTheProcess) {
    struct Case {
        const char* name;
        bool killed;
    };
    for (const Case& c : {Case{"exits", false}, Case{"killed", true}}) {
        SCOPED_TRACE(c.name);
        StorageTest::TempDir dir;
        const auto path = dir / "progress.db";
        auto child = StorageTest::RunInChild([&](const auto& fail) {
            auto backing = StorageTest::OpenQuietly(path);
            if (!backing->IsPersistent()) fail("child could not open the store");
            Engine::Scene scene;
            auto& storage = scene.CreateGameObject("storage").AddComponent<Zorbit::GameStorage>();
            storage.SetStore(*backing);
            storage.Load();
            // Added to the loaded value, so the 7 expected by the parent also shows that the child
            // started from 0.
            storage.CurrentLevel.SetValue(storage.CurrentLevel.Value() + 7);
            storage.Money.SetValue(1234);
            storage.Haptic.SetValue(false);
            // SIGKILL cannot be caught: no destructor or exit handler runs, so only what SetValue
            // had already handed to the system can be found afterwards.
            if (c.killed) raise(SIGKILL);
        });
        if (c.killed) {
            ASSERT_TRUE(child.KilledBy(SIGKILL)) << child.status;
        } else {
            ASSERT_TRUE(child.ExitedCleanly()) << child.status;
        }
        // The child's own complaints come back as text, since a failure noted in another process
        // would not reach this test by itself.
        ASSERT_EQ(child.failures, "");

        // Starts before the store is opened, so a warning about the file left by a killed process
        // would fail the test too.
        Engine::LogCapture log;
        auto backing = Engine::SqliteKeyValueStore::Open(path);
        auto& storage = Make(*backing);
        storage.Load();
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(storage.CurrentLevel.Value(), 7);
        EXPECT_EQ(storage.Money.Value(), 1234);
        EXPECT_FALSE(storage.Haptic.Value());
        EXPECT_EQ(storage.SoundLevel.Value(), 1.0f);  // never written: still the default
    }
}

// A plain entry replaces the first-start value. The object form can also mark the property as
// debug, which cuts it off from the store in both directions: 4 wins over the stored 9, and the
// later 5 stays in memory.
TEST_F(GameStorageTest, DesignerDefaultsReplaceFirstStartValuesAndSetDebugSwitches) {
    auto& storage = Make();
    const auto asset = nlohmann::json::parse(R"({
        "Money": 500,
        "Haptic": false,
        "SoundLevel": 0.5,
        "RewardedHeads": "{\"Ids\":[]}",
        "CurrentLevel": {"value": 4, "isDebug": true}
    })");
    EXPECT_TRUE(Zorbit::ApplyGameStorageDefaults(storage, asset).empty());
    store.SetInt("CURRENTLEVEL", 9);  // a debug property never reads the store...
    storage.Load();
    EXPECT_EQ(storage.Money.Value(), 500);
    EXPECT_FALSE(storage.Haptic.Value());
    EXPECT_EQ(storage.SoundLevel.Value(), 0.5f);
    EXPECT_EQ(storage.RewardedHeads.Value(), "{\"Ids\":[]}");
    EXPECT_EQ(storage.CurrentLevel.Value(), 4);
    EXPECT_EQ(storage.ScreamLevel.Value(), 1.0f);  // not named: first-start value
    storage.CurrentLevel.SetValue(5);              // ...nor writes it
    EXPECT_EQ(store.GetInt("CURRENTLEVEL"), 9);
    EXPECT_EQ(store.Writes("CURRENTLEVEL"), 1);  // the test's own write only

    // The storage has been loaded by now. Applying defaults at this point throws, where bad
    // entries in the asset are only returned as problems.
    EXPECT_THROW(Zorbit::ApplyGameStorageDefaults(storage, asset), std::logic_error);
}

TEST_F(GameStorageTest, BadDesignerDefaultsAreReportedOneLineEachAndTheRestStillApplies) {
    // A rejected entry keeps its first-start value; a good entry beside it still applies.
    struct Case {
        const char* asset;
        std::vector<std::string> problems;
        // What Money and NewShopItems hold after Load. They show whether a good entry beside a bad
        // one was applied; the other properties checked below are the same in all cases.
        int money;
        bool newShopItems;
    };
    const std::vector<Case> cases = {
        {R"([1,2])", {"(root): array, expected an object of GameStorage field names"}, 0, false},
        {R"({"Moneys": 3, "Money": 7})",
         {"/Moneys: unknown field, expected a GameStorage field"},
         7,
         false},
        {R"({"Money": 1.5, "Haptic": 1, "SoundLevel": "x", "FireRateLevel": 3000000000})",
         {"/Money: 1.5, expected an integer in range", "/Haptic: 1, expected a boolean",
          "/SoundLevel: \"x\", expected a number in range",
          "/FireRateLevel: 3000000000, expected an integer in range"},
         0,
         false},
        {R"({"Money": {"value": "7", "isDebug": 1, "debug": true}})",
         {"/Money/debug: unknown entry, expected \"value\" or \"isDebug\"",
          "/Money/isDebug: 1, expected a boolean",
          "/Money/value: \"7\", expected an integer in range"},
         0,
         false},
        {R"({"HeadsUpgrades": 0, "NewShopItems": true})",
         {"/HeadsUpgrades: 0, expected a string"},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        // An empty store for each case, so that Load finds no key and the default in force is what
        // shows.
        CountingStore backing;
        auto& storage = Make(backing);
        // The order counts as well. Fields are reported as GameStorage declares them, Money before
        // FireRateLevel, while the entries inside one field come sorted by name (debug, isDebug,
        // value), as nlohmann::json keeps object keys.
        EXPECT_EQ(Zorbit::ApplyGameStorageDefaults(storage, nlohmann::json::parse(c.asset)),
                  c.problems);
        storage.Load();
        EXPECT_EQ(storage.Money.Value(), c.money);
        // Holds for the case with "isDebug": 1 too: a number is rejected and not taken as true.
        EXPECT_FALSE(storage.Money.IsDebug());
        EXPECT_TRUE(storage.Haptic.Value());
        EXPECT_EQ(storage.SoundLevel.Value(), 1.0f);
        EXPECT_EQ(storage.HeadsUpgrades.Value(), "");
        EXPECT_EQ(storage.NewShopItems.Value(), c.newShopItems);
    }
}

}  // namespace
