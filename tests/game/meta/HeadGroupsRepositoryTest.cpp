// The collection: progress towards the next head, opened and discovered heads, and the counts,
// all derived from the stored level, the earned reward heads and the tuned shop list.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/meta/HeadCategory.h"
#include "tests/game/meta/CollectionRig.h"

namespace {

using Zorbit::HeadCategory;
using Zorbit::HeadGroup;
using Zorbit::HeadGroupsRepository;

// Short names that keep the record tables readable. P heads open by the level reached, T heads
// only by being earned.
constexpr HeadCategory P = HeadCategory::Progression;
constexpr HeadCategory T = HeadCategory::TrackReward;

// -1 stands for a record without a template, which is what invalid stats and unknown ids carry, so
// tables can expect it like any other id.
int IdOf(const HeadGroup::Data& record) {
    return record.HeadTemplate ? record.HeadTemplate->ID : -1;
}

// Order and duplicates are kept, so comparing the result also checks the order in which the
// repository returned the records.
std::vector<int> Ids(const std::vector<HeadGroup::Data>& records) {
    std::vector<int> ids;
    for (const HeadGroup::Data& record : records) ids.push_back(IdOf(record));
    return ids;
}

// With a as the level of the last opened head and b as that of the next, the previous percent is
// (level - a) / (b - a), and the current percent is one level further. For levels 0 and 3 at level
// 1 that gives 1/3 and 2/3. The head counts as opened in the stats when the current percent
// reaches 1.
TEST(HeadGroupsRepositoryTest, ProgressionStatsNameTheNextHeadAndTheProgressTowardsIt) {
    struct Record {
        int group, id;
        HeadCategory category;
        int openFrom;
    };
    struct Row {
        const char* name;
        std::vector<Record> records;
        int level;
        int nextId;  // -1: no head left to open (invalid stats)
        float previous, current;
        bool opened;
    };
    const std::vector<Record> example = {{0, 1, P, 0}, {0, 2, P, 3}};
    // In the row with equal levels ahead, head 9 comes earlier in the collection but needs level
    // 5, so the lower level 4 wins. Heads 2 and 3 both have that level, and 2 wins by order. From
    // 0 to 4 at level 2 the percents are 2/4 and 3/4.
    const std::vector<Row> rows = {
        {"the example, one level in", example, 1, 2, 1.0f / 3.0f, 2.0f / 3.0f, false},
        {"the example, the level that opens it", example, 2, 2, 2.0f / 3.0f, 1.0f, true},
        {"nothing opened yet: the first head, no progress",
         {{0, 1, P, 2}, {0, 2, P, 5}},
         0,
         1,
         0.0f,
         0.0f,
         false},
        {"every head opened", {{0, 1, P, 0}, {1, 2, P, 1}}, 3, -1, 0.0f, 0.0f, false},
        {"among equal levels ahead the first in collection order, across groups",
         {{0, 1, P, 0}, {0, 9, P, 5}, {0, 2, P, 4}, {1, 3, P, 4}},
         2,
         2,
         0.5f,
         0.75f,
         false},
        {"the latest of the highest levels reached is the previous head",
         {{0, 1, P, 0}, {0, 2, P, 2}, {1, 3, P, 2}, {1, 4, P, 6}},
         3,
         4,
         0.25f,
         0.5f,
         false},
        {"reward heads take no part, whatever their level",
         {{0, 1, P, 0}, {0, 7, T, 1}, {0, 2, P, 4}},
         0,
         2,
         0.0f,
         0.25f,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rig only appends records, so each row needs a new one, or the heads of earlier rows
        // would join the calculation.
        MetaTest::CollectionRig rig;
        for (const Record& r : row.records) rig.Add(r.group, r.id, r.category, r.openFrom);
        rig.Load(row.level);
        const HeadGroupsRepository::ProgressionStats stats =
            rig.repository.GetCurrentProgressionStats();
        EXPECT_EQ(stats.IsValid(), row.nextId != -1);
        EXPECT_EQ(IdOf(stats.HeadData), row.nextId);
        // Thirds have no exact float value, so the percents are compared with a tolerance.
        EXPECT_FLOAT_EQ(stats.PreviousPercent, row.previous);
        EXPECT_FLOAT_EQ(stats.CurrentPercent, row.current);
        EXPECT_EQ(stats.IsOpened(), row.opened);
    }
}

// The stats look one level ahead of the opening check. At level 2 the current percent is already
// (2 + 1) / 3 = 1, yet head 2 still counts as locked until the stored level is 3. From then on no
// head is left ahead and the stats turn invalid.
TEST(HeadGroupsRepositoryTest, TheExampleHeadOpensOnceTheLevelThatFinishesItIsReached) {
    MetaTest::CollectionRig rig;
    rig.Add(0, 1, P, 0);
    // Kept as a copy, because Add returns a reference into a vector that a later Add to the same
    // group may reallocate.
    const HeadGroup::Data next = rig.Add(0, 2, P, 3);
    rig.Load(2);
    EXPECT_FALSE(rig.repository.IsHeadOpened(next));
    rig.storage.CurrentLevel.SetValue(3);
    EXPECT_TRUE(rig.repository.IsHeadOpened(next));
    EXPECT_FALSE(rig.repository.GetCurrentProgressionStats().IsValid());
}

// Shop list "4:13": head 13 is listed from level 4; head 11 is a reward head the list does not
// name; head 5 opens by playing from level 5.
class HeadOpeningTest : public testing::Test {
protected:
    // The reward heads get own levels that differ from their shop levels: 13 has 0 against 4 in
    // the list, and 11 has 9 against no entry. A lookup that used the wrong source would therefore
    // give a visibly different answer.
    void SetUp() override {
        rig.Tune("S_RV_SHOP_HEADS", "4:13");
        rig.Add(0, 13, T, 0);
        rig.Add(0, 11, T, 9);
        rig.Add(1, 5, P, 5);
        rig.Load();
    }
    HeadGroup::Data Record(int id) { return rig.repository.GetHeadByID(id); }

    MetaTest::CollectionRig rig;
};

TEST_F(HeadOpeningTest, RewardHeadsAreDiscoveredFromTheirShopLevelAndOpenedOnlyWhenEarned) {
    struct Row {
        int level;
        bool earned13;
        bool discovered13, opened13, discovered11, opened11, discovered5, opened5;
    };
    // The rows share one rig and an earned head stays earned, so the row that earns 13 has to be
    // last. Level 12 is past the own level 9 of head 11, which still does not open, since level
    // never opens a reward head.
    const Row rows[] = {
        {0, false, false, false, true, false, false, false},
        {3, false, false, false, true, false, false, false},
        {4, false, true, false, true, false, false, false},
        {12, false, true, false, true, false, true, true},
        {0, true, false, true, true, false, false, false},  // bought before it is listed
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + (row.earned13 ? ", 13 earned" : ""));
        rig.storage.CurrentLevel.SetValue(row.level);
        if (row.earned13) rig.rewardHeads.AddIfNotExist(13);
        EXPECT_EQ(rig.repository.IsHeadDiscovered(13), row.discovered13);
        EXPECT_EQ(rig.repository.IsHeadOpened(Record(13)), row.opened13);
        EXPECT_EQ(rig.repository.IsHeadDiscovered(11), row.discovered11);
        EXPECT_EQ(rig.repository.IsHeadOpened(Record(11)), row.opened11);
        EXPECT_EQ(rig.repository.IsHeadDiscovered(5), row.discovered5);
        EXPECT_EQ(rig.repository.IsHeadOpened(Record(5)), row.opened5);
    }
}

// -1 and 0 mean different things here: -1 is a reward head missing from the shop list, while 0 is
// also a normal level and the answer for an id that has no record.
TEST_F(HeadOpeningTest, OpenFromIsTheShopLevelForRewardHeadsAndTheOwnLevelOtherwise) {
    EXPECT_EQ(rig.repository.OpenFrom(13), 4);
    EXPECT_EQ(rig.repository.OpenFrom(11), -1) << "not named by the shop list";
    EXPECT_EQ(rig.repository.OpenFrom(5), 5);
    EXPECT_EQ(rig.repository.OpenFrom(404), 0) << "no record: the empty record's level";
}

// The empty record is a Progression head with level 0, so the ordinary level check lets it
// through. Callers can't use the opened or discovered answer to tell whether an id exists; the
// null template shows that.
TEST_F(HeadOpeningTest, AnUnknownIdIsTheEmptyRecordWhichCountsAsDiscoveredAndOpened) {
    const HeadGroup::Data unknown = Record(404);
    EXPECT_EQ(unknown.HeadTemplate, nullptr);
    EXPECT_EQ(unknown.Category, P);
    EXPECT_EQ(unknown.OpenFromLevel, 0);
    EXPECT_TRUE(rig.repository.IsHeadDiscovered(404));
    EXPECT_TRUE(rig.repository.IsHeadOpened(unknown));
}

TEST_F(HeadOpeningTest, CountsWalkEveryGroupAndBothCategories) {
    struct Row {
        int level;
        bool earn13;
        int discovered, opened;
    };
    // The level only rises and 13 is earned last, because every row builds on the state left by
    // the one before. Earning 13 at level 5 changes only the opened count, as the head was already
    // discovered through the list.
    const Row rows[] = {
        {0, false, 1, 0},  // 11 only
        {4, false, 2, 0},  // 13 listed
        {5, false, 3, 1},  // 5 opened by the level
        {5, true, 3, 2},   // 13 earned
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        rig.storage.CurrentLevel.SetValue(row.level);
        if (row.earn13) rig.rewardHeads.AddIfNotExist(13);
        EXPECT_EQ(rig.repository.DiscoveredHeadsCount(), row.discovered);
        EXPECT_EQ(rig.repository.OpenedHeadsCount(), row.opened);
    }
}

TEST(HeadGroupsRepositoryTest, OpenedHeadsOfAGroupKeepGroupOrderAndMayBeNone) {
    MetaTest::CollectionRig rig;
    rig.Add(0, 1, P, 2);
    rig.Add(0, 2, P, 0);
    rig.Add(0, 3, T, 0);
    rig.Add(0, 4, P, 1);
    rig.Add(1, 5, P, 3);
    rig.Load(1);
    // At level 1, heads 2 and 4 are open by their levels 0 and 1. Head 1 needs level 2, and head 3
    // is a reward head whose own level 0 does not help until it is earned.
    EXPECT_EQ(Ids(rig.repository.GetOpenedHeadsByGroup(0)), (std::vector<int>{2, 4}));
    EXPECT_TRUE(rig.repository.GetOpenedHeadsByGroup(1).empty()) << "every head still locked";
    rig.rewardHeads.AddIfNotExist(3);
    rig.storage.CurrentLevel.SetValue(3);
    EXPECT_EQ(Ids(rig.repository.GetOpenedHeadsByGroup(0)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Ids(rig.repository.GetOpenedHeadsByGroup(1)), (std::vector<int>{5}));
    // Only groups 0 and 1 exist. A missing group throws, while a group with nothing opened gives
    // an empty list, so the two cases stay distinct.
    EXPECT_THROW(rig.repository.GetOpenedHeadsByGroup(2), std::out_of_range);
}

TEST(HeadGroupsRepositoryTest, QueriesByIdAndCategoryFollowCollectionOrder) {
    MetaTest::CollectionRig rig;
    rig.Add(0, 1, P, 0);
    rig.Add(0, 7, T, 0);
    rig.Add(1, 7, P, 6);  // a second record of id 7: the first one answers
    rig.Add(1, 2, T, 0);
    rig.Load();
    EXPECT_EQ(rig.repository.GetHeadByID(7).Category, T);
    // The answer comes from the first record, a reward head that the shop list does not name. The
    // level 6 of the second record is never used.
    EXPECT_EQ(rig.repository.OpenFrom(7), -1);
    EXPECT_EQ(Ids(rig.repository.GetHeadsByCategory(T)), (std::vector<int>{7, 2}));
    // Category queries do not merge by id: 7 shows up under both categories, once for each of its
    // records.
    EXPECT_EQ(Ids(rig.repository.GetHeadsByCategory(P)), (std::vector<int>{1, 7}));
}

}  // namespace
