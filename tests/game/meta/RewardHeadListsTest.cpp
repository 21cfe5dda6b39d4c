// The two tuned level:head lists as the reward head providers read them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/meta/CollectionRig.h"

namespace {

using Map = std::map<int, int>;

// Both providers must read the same text in the same way, though each has its own key. Commas
// separate entries and colons separate level from head; empty parts are dropped, so "6::11" reads
// as 6 and 11. The level is the map key, which is why naming one twice spoils the list, and one
// bad entry empties all of it.
TEST(RewardHeadListsTest, BothListsParseOrAreEmptyAsAWhole) {
    struct Row {
        std::string text;
        Map heads;
    };
    const std::vector<Row> rows = {
        {"3:13, 6:11", {{3, 13}, {6, 11}}},
        {"3:13,,6:11,", {{3, 13}, {6, 11}}},
        {" +3 : 13 ,6::11", {{3, 13}, {6, 11}}},
        {"3:13:99", {{3, 13}}},  // parts after the second are ignored
        {"-1:4", {{-1, 4}}},
        {"", {}},
        {"3:13,3:11", {}},  // a level named twice
        {"3:x", {}},
        {"3", {}},
        {"3:13,6", {}},
        {"3:1.5", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\"");
        MetaTest::CollectionRig rig;
        rig.Load();
        rig.Tune("S_RV_LEVELS_HEADS", row.text);
        rig.Tune("S_RV_SHOP_HEADS", row.text);
        EXPECT_EQ(rig.levelHeads.RewardHeads(), row.heads);
        EXPECT_EQ(rig.shopHeads.RewardHeads(), row.heads);
    }
}

TEST(RewardHeadListsTest, TheLevelsListGivesTheCurrentLevelsHeadOrTheDefault) {
    MetaTest::CollectionRig rig;
    rig.Load();
    struct Row {
        std::string text;
        int level;
        int expected;
    };
    // 99 is the default passed in and is named by no list, so seeing it proves that no entry
    // matched. The rows share one provider, so each change of text must also replace what was
    // parsed before.
    const std::vector<Row> rows = {
        {"3:13,6:11", 3, 13}, {"3:13,6:11", 6, 11},
        {"3:13,6:11", 4, 99}, {"3:13,3:11", 3, 99},  // unparsable: no level has a head
        {"9:15", 9, 15},                             // a tuned change counts at the next query
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\" at " + std::to_string(row.level));
        rig.Tune("S_RV_LEVELS_HEADS", row.text);
        rig.storage.CurrentLevel.SetValue(row.level);
        EXPECT_EQ(rig.levelHeads.GetHeadIDForLevel(99), row.expected);
    }
}

TEST(RewardHeadListsTest, TheShopListGivesTheLevelOfTheFirstEntryNamingTheHead) {
    MetaTest::CollectionRig rig;
    rig.Load();
    struct Row {
        std::string text;
        int head;
        int expected;
    };
    // A map sorted by level would answer 2 for head 13 in "4:13,2:13". The expected 4 holds only
    // if the order of the text survives parsing.
    const std::vector<Row> rows = {
        {"4:13,7:11", 13, 4},  {"4:13,7:11", 11, 7},
        {"4:13,7:11", 12, -1}, {"4:13,2:13", 13, 4},  // the first in the text, not the lowest level
        {"9:13,2:13", 13, 9},  {"4:13,4:11", 13, -1},  // unparsable: nothing listed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\" head " + std::to_string(row.head));
        rig.Tune("S_RV_SHOP_HEADS", row.text);
        EXPECT_EQ(rig.shopHeads.GetLevelForHead(row.head), row.expected);
    }
}

// Nothing is tuned here, so the built-in lists answer. The default of 0 differs from 13, which
// shows that the head came from the list.
TEST(RewardHeadListsTest, TheShippedDefaultsOfferHead13OnLevel3AndListItFromLevel4) {
    MetaTest::CollectionRig rig;
    rig.Load(3);
    EXPECT_EQ(rig.levelHeads.GetHeadIDForLevel(0), 13);
    EXPECT_EQ(rig.shopHeads.GetLevelForHead(13), 4);
}

// The provider may be asked often, so a text is parsed and complained about only when it changes.
// Three queries of the same bad text each give -1 but leave one warning between them.
TEST(RewardHeadListsTest, AnUnchangedTextIsNotReadAsANewOneAndABadOneWarnsOnce) {
    MetaTest::CollectionRig rig;
    rig.Load(3);
    Engine::LogCapture log;
    rig.Tune("S_RV_SHOP_HEADS", "4:13,4:11");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.shopHeads.GetLevelForHead(13), -1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
