/*
 * Checks that the tuned game variables are read through whichever kit is set and fall back to
 * built-in defaults without one. The table kVariables drives three of the tests: for each row the
 * DVR and DVRWrapper accessors must give the same answer, first with no kit, then with a
 * FakeRemoteKit that records reads and returns tuned values. The last test sets a PublisherKit
 * that reads a file on disk and follows the text through the list and map parsers. The kit is
 * shared static state, so the fixture clears it before a test and puts the earlier one back after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/LevelHeadMapParser.h"
#include "game/storage/LevelListParser.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/game/storage/FakeRemoteKit.h"
#include "tests/platform/TempDir.h"

namespace {

using GameStorageTest::FakeRemoteKit;
using GameStorageTest::RemoteValue;
using Zorbit::DVR;
using Zorbit::DVRWrapper;

// One tuned variable: its key, its built-in default (whose type is the variable's), a tuned
// value unlike the default, and its DVR and DVRWrapper accessors.
struct Variable {
    const char* key;
    // Comparing two RemoteValues compares the held type first: an int 8 is not equal to the double
    // 8.0. The literals in the table therefore have to be of the variable's own type.
    RemoteValue defaultValue;
    RemoteValue tuned;
    // Called anew at each check, so the table itself holds no value read before a kit was set.
    std::function<RemoteValue()> dvr;
    std::function<RemoteValue(const DVRWrapper&)> wrapper;
};

// clang-format off
const std::vector<Variable> kVariables = {
    {"F_SPEED_MAX", 8.0, 9.5, [] { return DVR::SPEED_MAX(); }, [](const DVRWrapper& w) { return w.SpeedMax(); }},
    {"B_IS_AT_FAIL", true, false, [] { return DVR::IS_AT_FAIL(); }, [](const DVRWrapper& w) { return w.IsAtFail(); }},
    {"B_IS_AFTER_FIGHT", true, false, [] { return DVR::IS_AFTER_FIGHT(); }, [](const DVRWrapper& w) { return w.IsAfterFight(); }},
    {"B_IS_BEFORE_FIGHT", false, true, [] { return DVR::IS_BEFORE_FIGHT(); }, [](const DVRWrapper& w) { return w.IsBeforeFight(); }},
    {"I_FIRST_IS_LEVEL", 1, 4, [] { return DVR::FIRST_IS_LEVEL(); }, [](const DVRWrapper& w) { return w.FirstIsLevel(); }},
    {"I_INTERSTITIAL_TIMER", 40, 25, [] { return DVR::INTERSTITIAL_TIMER(); }, [](const DVRWrapper& w) { return w.InterstitialTimer(); }},
    {"F_SPEED_MIN", 6.0, 5.25, [] { return DVR::SPEED_MIN(); }, [](const DVRWrapper& w) { return w.SpeedMin(); }},
    {"S_RV_LEVELS_HEADS", std::string("3:13,6:11,9:15,12:10,15:16,18:14,21:12"), std::string("2:7"), [] { return DVR::RV_LEVELS_HEADS(); }, [](const DVRWrapper& w) { return w.RewardHeads(); }},
    {"I_EVOLVE_TWO_COST", 250, 300, [] { return DVR::EVOLVE_TWO_COST(); }, [](const DVRWrapper& w) { return w.EvolveTwoCost(); }},
    {"I_EVOLVE_ONE_COST", 150, 120, [] { return DVR::EVOLVE_ONE_COST(); }, [](const DVRWrapper& w) { return w.EvolveOneCost(); }},
    {"S_RV_SHOP_HEADS", std::string("4:13,7:11,10:15,13:10,16:16,19:14,22:12"), std::string("5:8"), [] { return DVR::RV_SHOP_HEADS(); }, [](const DVRWrapper& w) { return w.RewardShopHeads(); }},
    {"S_LEVELEND_FIGHT_LEVELS", std::string("6,11,18,22,28,36,43"), std::string("1,2"), [] { return DVR::LEVELEND_FIGHT_LEVELS(); }, [](const DVRWrapper& w) { return w.LevelendFightLevels(); }},
    {"I_RV_HEAD_THIRST", 3, 6, [] { return DVR::RV_HEAD_THIRST(); }, [](const DVRWrapper& w) { return w.RewardHeadThirst(); }},
    {"I_STORAGE_LEVEL", 0, 2, [] { return DVR::STORAGE_LEVEL(); }, [](const DVRWrapper& w) { return w.StorageLevel(); }},
    {"B_FAILS", true, false, [] { return DVR::FAILS(); }, [](const DVRWrapper& w) { return w.Fails(); }},
    {"B_ALWAYS_MAX_LEVELEND", false, true, [] { return DVR::ALWAYS_MAX_LEVELEND(); }, [](const DVRWrapper& w) { return w.AlwaysMaxLevelend(); }},
};
// clang-format on

// Designer values unlike every default and every tuned value above: none of them may show.
DVRWrapper::Fields EditorFields() {
    DVRWrapper::Fields fields;
    // A bool has no third value to stand out with, so each one here is the opposite of its
    // built-in default: a field that leaks through fails the checks against defaults.
    fields.isAtFail = false;
    fields.isBeforeFight = true;
    fields.isAfterFight = false;
    fields.firstIsLevel = 77;
    fields.interstitialTimer = 77;
    fields.speedMax = 77.0;
    fields.speedMin = 77.0;
    fields.rewardHeads = "77:77";
    fields.rewardShopHeads = "77:77";
    fields.levelendFightLevels = "77";
    fields.evolveOneCost = 77;
    fields.evolveTwoCost = 77;
    fields.rewardHeadThirst = 77;
    fields.storageLevel = 77;
    fields.fails = false;
    fields.alwaysMaxLevelend = true;
    return fields;
}

// Every test starts and ends with no kit set, whatever it sets in between.
class DVRTest : public ::testing::Test {
protected:
    // SetKit hands back the kit that was set until now, which TearDown needs to restore it.
    void SetUp() override { _previous = DVR::SetKit(nullptr); }
    void TearDown() override { DVR::SetKit(_previous); }

    // Unlike the defaults, so a default that leaks through a tuned read shows.
    const DVRWrapper wrapper{EditorFields()};

private:
    Platform::IPublisherKit* _previous = nullptr;
};

// The wrapper's own fields differ from the defaults in every row, so it passes here only by
// leaving them unread.
TEST_F(DVRTest, WithoutAKitEveryVariableIsItsBuiltInDefault) {
    ASSERT_EQ(DVR::Kit(), nullptr);
    for (const Variable& v : kVariables) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(v.dvr(), v.defaultValue);
        EXPECT_EQ(v.wrapper(wrapper), v.defaultValue);
    }
}

TEST_F(DVRTest, EveryReadAsksTheKitOnceByKeyTypeAndDefault) {
    FakeRemoteKit kit;
    DVR::SetKit(&kit);
    for (const Variable& v : kVariables) {
        SCOPED_TRACE(v.key);
        // Cleared for each row, so the comparison below sees only the reads of this variable.
        kit.reads.clear();
        EXPECT_EQ(v.dvr(), v.defaultValue);
        EXPECT_EQ(v.wrapper(wrapper), v.defaultValue);
        // Nothing is tuned, so the fake answers with the default it was passed. The read is
        // expected twice, once from DVR and once from the wrapper; a second lookup inside either
        // accessor would lengthen the list and fail.
        const FakeRemoteKit::Read expected{v.key, v.defaultValue};
        EXPECT_EQ(kit.reads, (std::vector<FakeRemoteKit::Read>{expected, expected}));
    }
}

TEST_F(DVRTest, ATunedValueWinsAtEveryReadAndTheAssetFieldsAreNotRead) {
    FakeRemoteKit kit;
    // The fake gives out a tuned value only if it holds the type asked for, so a variable read as
    // the wrong type would get its default and fail below.
    for (const Variable& v : kVariables) kit.tuned[v.key] = v.tuned;
    DVR::SetKit(&kit);
    for (const Variable& v : kVariables) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(v.dvr(), v.tuned);
        EXPECT_EQ(v.wrapper(wrapper), v.tuned);
    }
    kit.tuned.clear();  // values are never cached: the next read is the default again
    for (const Variable& v : kVariables) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(v.wrapper(wrapper), v.defaultValue);
    }
}

TEST_F(DVRTest, ARetunedListInTheRemoteFileTakesEffectAtItsNextRead) {
    TempDir dir;
    const auto file = dir.Path() / "remote-config.json";
    Platform::PublisherKitOptions options;
    options.dataDir = dir.Path();
    Platform::PublisherKit kit(options);
    DVR::SetKit(&kit);
    // Both parsers live through all the edits of the file, so a result kept too long from an
    // earlier text would show as a stale answer.
    Zorbit::LevelListParser fights("S_LEVELEND_FIGHT_LEVELS");
    Zorbit::LevelHeadMapParser shopHeads("S_RV_SHOP_HEADS");
    auto isFight = [&](int level) { return fights.Contains(wrapper.LevelendFightLevels(), level); };
    auto shopHead = [&](int level) {
        const auto& heads = shopHeads.Parse(wrapper.RewardShopHeads());
        auto found = heads.find(level);
        // -1 means that the level has no head; no map in this test gives that number to a level.
        return found == heads.end() ? -1 : found->second;
    };

    Engine::LogCapture log;
    EXPECT_TRUE(isFight(6));  // no file: the built-in lists
    EXPECT_EQ(shopHead(4), 13);

    // A tuned string replaces the whole built-in list and adds nothing to it: fight 6 and shop
    // level 4, both found a moment ago, are gone.
    dir.Write(file, R"({"S_LEVELEND_FIGHT_LEVELS": "2", "S_RV_SHOP_HEADS": "2:31"})");
    EXPECT_TRUE(isFight(2));
    EXPECT_FALSE(isFight(6));
    EXPECT_EQ(shopHead(2), 31);
    EXPECT_EQ(shopHead(4), -1);

    // Another length, so the change shows whatever the file clock's resolution.
    dir.Write(file, R"({"S_LEVELEND_FIGHT_LEVELS": " 3, 6", "S_RV_SHOP_HEADS": "4:17,x"})");
    EXPECT_FALSE(isFight(2));
    EXPECT_TRUE(isFight(3));
    EXPECT_EQ(shopHead(4), -1);  // the retuned map does not parse: no shop heads at all
    EXPECT_EQ(shopHead(6), -1);
    // Two lookups met the bad text, but the parser warns once per text.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "S_RV_SHOP_HEADS"), 1);

    // Without the file the defaults come back. 43 and 22 are the last entries of the built-in
    // lists, so finding them shows that the texts return whole.
    std::filesystem::remove(file);
    EXPECT_TRUE(isFight(43));
    EXPECT_FALSE(isFight(3));
    EXPECT_EQ(shopHead(22), 12);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    DVR::SetKit(nullptr);  // the kit goes before TearDown
}

}  // namespace
