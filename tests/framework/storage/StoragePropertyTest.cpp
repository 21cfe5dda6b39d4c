/*
 * Exercises the int, float, string and bool storage properties against a store that logs the keys
 * written and counts reads and writes per key. A property is built with a default and an optional
 * debug flag, then LoadProperty ties it to a key and a store; only after that may SetValue be
 * called. Values are read back both from the property and straight from the store, so that memory
 * and storage are checked apart. Where a test needs a store, it declares it ahead of the
 * properties, which are therefore destroyed first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/IDisposable.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyFloat.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyString.h"
#include "tests/framework/storage/CountingStore.h"

namespace {

using FrameworkTest::CountingStore;

TEST(StorageProperty, AFreshStoreYieldsTheDefaultAndTheKeyIsCreatedOnTheFirstWrite) {
    CountingStore store;
    DEZ::StoragePropertyInt level(3);
    DEZ::StoragePropertyString heads(std::string(R"({"Ids":[]})"));
    level.LoadProperty("CURRENTLEVEL", store);
    heads.LoadProperty("REWARDEDHEADS", store);
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(heads.Value(), R"({"Ids":[]})");
    EXPECT_TRUE(store.writes.empty());  // loading a default writes nothing

    // Only one of the two loaded properties is set, so the log must hold its key alone and the
    // other key must still be absent: an entry appears per key, on its own write.
    level.SetValue(4);
    EXPECT_EQ(store.writes, (std::vector<std::string>{"CURRENTLEVEL"}));
    EXPECT_EQ(store.GetInt("CURRENTLEVEL"), 4);
    EXPECT_FALSE(store.HasKey("REWARDEDHEADS"));
}

TEST(StorageProperty, AStoredEntryWinsOverTheDefault) {
    CountingStore store;
    store.SetInt("MONEY", 250);
    store.SetFloat("SOUNDLEVEL", 0.25f);
    store.SetString("HEADSUPGRADES", "text");
    // The bool's entry is an integer, and a stored 0 is still an entry: it must beat the default
    // of true and not pass for a missing key.
    store.SetInt("HAPTIC", 0);
    DEZ::StoragePropertyInt money(10);
    DEZ::StoragePropertyFloat sound(1.0f);
    DEZ::StoragePropertyString upgrades(std::string("default"));
    DEZ::StoragePropertyBool haptic(true);
    money.LoadProperty("MONEY", store);
    sound.LoadProperty("SOUNDLEVEL", store);
    upgrades.LoadProperty("HEADSUPGRADES", store);
    haptic.LoadProperty("HAPTIC", store);
    EXPECT_EQ(money.Value(), 250);
    EXPECT_EQ(sound.Value(), 0.25f);
    EXPECT_EQ(upgrades.Value(), "text");
    EXPECT_FALSE(haptic.Value());
}

TEST(StorageProperty, WritingTheSameValueTwiceNotifiesAndWritesTwice) {
    CountingStore store;
    DEZ::StoragePropertyInt money;
    money.LoadProperty("MONEY", store);
    std::vector<int> seen;
    auto subscription = money.Subscribe([&](int value) { seen.push_back(value); });
    money.SetValue(5);
    money.SetValue(5);
    // The leading 0 is the current value, handed over on subscribing; each 5 then arrives although
    // the second changes nothing.
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 5}));
    EXPECT_EQ(store.Writes("MONEY"), 2);
    subscription->Dispose();
}

TEST(StorageProperty, BoolReadsAnyNonZeroIntegerAsTrue) {
    struct Case {
        const char* name;
        bool hasEntry;
        int entry;
        bool defaultValue;
        bool expected;
    };
    // The -1 and INT_MIN rows would catch a check for entries above zero. In the last two rows the
    // entry number is never stored.
    const Case cases[] = {
        {"zero", true, 0, true, false},
        {"one", true, 1, false, true},
        {"two", true, 2, false, true},
        {"minus one", true, -1, false, true},
        {"int min", true, INT_MIN, false, true},
        {"no entry, default true", false, 0, true, true},
        {"no entry, default false", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store per row keeps an earlier row's entry from reaching the rows that need the key to
        // be missing.
        CountingStore store;
        if (c.hasEntry) store.SetInt("HAPTIC", c.entry);
        DEZ::StoragePropertyBool haptic(c.defaultValue);
        haptic.LoadProperty("HAPTIC", store);
        EXPECT_EQ(haptic.Value(), c.expected);
    }
}

TEST(StorageProperty, BoolWritesOneOrZero) {
    CountingStore store;
    store.SetInt("NEWSHOPITEMS", 7);
    DEZ::StoragePropertyBool flag;
    flag.LoadProperty("NEWSHOPITEMS", store);
    flag.SetValue(false);
    // With -1 as the fallback, a missing entry cannot be mistaken for a written 0.
    EXPECT_EQ(store.GetInt("NEWSHOPITEMS", -1), 0);
    flag.SetValue(true);
    EXPECT_EQ(store.GetInt("NEWSHOPITEMS", -1), 1);
}

TEST(StorageProperty, ADebugPropertyNeitherReadsNorWritesTheStore) {
    CountingStore store;
    store.SetInt("CURRENTLEVEL", 9);
    // Drops the test's own seeding write from the log, so that it is not taken for one made by the
    // property.
    store.writes.clear();
    DEZ::StoragePropertyInt level(2, /*isDebug=*/true);
    level.LoadProperty("CURRENTLEVEL", store);
    EXPECT_EQ(level.Value(), 2);  // the default, not the stored 9
    level.SetValue(5);
    EXPECT_EQ(level.Value(), 5);
    // The read count is checked before the GetInt below, which reads the same key itself.
    EXPECT_EQ(store.Reads("CURRENTLEVEL"), 0);
    EXPECT_EQ(store.Writes("CURRENTLEVEL"), 0);
    EXPECT_EQ(store.GetInt("CURRENTLEVEL"), 9);
}

TEST(StorageProperty, BeforeLoadASubscriberGetsTheZeroValueThenTheLoadedOne) {
    CountingStore store;
    store.SetInt("MONEY", 40);
    // Zero, the stored 40 and the default 100 all differ, so the values seen tell which source
    // each came from.
    DEZ::StoragePropertyInt money(100);
    DEZ::StoragePropertyString heads(std::string("default"));
    EXPECT_EQ(money.Value(), 0);  // the type's zero value, not the default
    EXPECT_EQ(heads.Value(), "");
    EXPECT_TRUE(money.PropertyName().empty());
    std::vector<int> seen;
    std::vector<std::string> texts;
    auto a = money.AsObservable().Subscribe([&](int value) { seen.push_back(value); });
    auto b = heads.Subscribe([&](const std::string& text) { texts.push_back(text); });
    money.LoadProperty("MONEY", store);
    heads.LoadProperty("REWARDEDHEADS", store);
    EXPECT_EQ(seen, (std::vector<int>{0, 40}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "default"}));
    a->Dispose();
    b->Dispose();
}

TEST(StorageProperty, WritingBeforeLoadIsAProgrammingError) {
    DEZ::StoragePropertyInt money;
    DEZ::StoragePropertyBool debugFlag(false, /*isDebug=*/true);
    EXPECT_THROW(money.SetValue(1), std::logic_error);
    // The debug flag does not lift the need to load first.
    EXPECT_THROW(debugFlag.SetValue(true), std::logic_error);
    EXPECT_EQ(money.Value(), 0);
}

// A subscriber that corrects a write from inside the notification (a clamp) must leave the
// corrected value in the store as well as in memory.
TEST(StorageProperty, AWriteFromInsideTheNotificationLeavesTheStoreCurrent) {
    CountingStore store;
    DEZ::StoragePropertyInt money;
    money.LoadProperty("MONEY", store);
    auto clamp = money.Subscribe([&](int value) {
        if (value < 0) money.SetValue(0);
    });
    // The -5 notifies the subscriber, whose nested SetValue(0) notifies again and stops there, as
    // 0 is not negative. Storing the outer -5 after notifying would overwrite the nested 0.
    money.SetValue(-5);
    EXPECT_EQ(money.Value(), 0);
    EXPECT_EQ(store.GetInt("MONEY", -1), 0);
    clamp->Dispose();
}

}  // namespace
