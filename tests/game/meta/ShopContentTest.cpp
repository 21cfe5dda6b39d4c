// The shop's records as shipped and as a designer may break them: every head is listed once in
// the tab of its collection category, and each fault is one line naming its place.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/GameContent.h"
#include "game/content/HeadsContent.h"
#include "game/meta/HeadsShopConfig.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using nlohmann::json;

// Serves both as the name of the file to replace and as the file that a problem is expected to
// report, so the two can't drift apart.
constexpr const char* kShopFile = "config/HeadsShopConfig.json";

// Loads the content with nothing replaced, collects the category of each head from the groups,
// then holds the shop's records against it. Adding a head to the collection therefore also calls
// for a shop record under the same category.
TEST(ShopContentTest, EveryHeadIsListedOnceInTheTabOfItsCollectionCategory) {
    const ContentTesting::OverlayFiles files;
    const Zorbit::GameContent content = Zorbit::LoadGameContent(files);
    ASSERT_TRUE(content.Problems.empty());
    std::map<int, Zorbit::HeadCategory> categories;
    for (const Zorbit::HeadGroup& group : content.Heads->Groups->Groups()) {
        for (const Zorbit::HeadGroup::Data& record : group.HeadsData()) {
            // emplace keeps the first category when an id occurs in several records.
            categories.emplace(record.HeadTemplate->ID, record.Category);
        }
    }
    std::set<int> listed;
    for (const Zorbit::HeadsShopConfig::Data& record : content.Heads->Shop->HeadsData()) {
        ASSERT_NE(record.HeadTemplate, nullptr);
        EXPECT_TRUE(listed.insert(record.ID()).second) << record.ID();
        // at() throws for a sold head that is in no group, so such a record fails the test rather
        // than passing unnoticed.
        EXPECT_EQ(record.Category, categories.at(record.ID())) << record.ID();
        EXPECT_FALSE(record.Icon.empty());
        EXPECT_GE(record.BuyPrice, 1);
    }
    // Ids in the set are unique, so equal sizes mean that no head was left out of the shop.
    EXPECT_EQ(listed.size(), content.Heads->Heads.size()) << "every kind of head is sold";
}

// Each case breaks exactly one thing, so a single problem is expected. The broken record follows a
// valid one for head 1, hence index 1 in each path. The other cases with a known head use id 2, as
// id 1 would add a duplicate fault.
TEST(ShopContentTest, EachBrokenRecordIsOneProblemAtItsPathAndIsLeftOut) {
    struct Case {
        const char* name;
        json record;
        const char* path;
    };
    const Case cases[] = {
        {"unknown head",
         {{"id", 777}, {"category", "Progression"}, {"icon", "x"}, {"buyPrice", 1}},
         "/heads/1/id"},
        {"listed twice",
         {{"id", 1}, {"category", "Progression"}, {"icon", "x"}, {"buyPrice", 1}},
         "/heads/1/id"},
        {"no adverts",
         {{"id", 2}, {"category", "TrackReward"}, {"icon", "x"}, {"buyPrice", 0}},
         "/heads/1/buyPrice"},
        {"unknown tab",
         {{"id", 2}, {"category", "Bonus"}, {"icon", "x"}, {"buyPrice", 1}},
         "/heads/1/category"},
        {"missing icon",
         {{"id", 2}, {"category", "Progression"}, {"buyPrice", 1}},
         "/heads/1/icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentTesting::OverlayFiles files;
        json shop = {
            {"heads",
             json::array(
                 {{{"id", 1}, {"category", "Progression"}, {"icon", "head_1"}, {"buyPrice", 1}},
                  c.record})}};
        files.Replace(kShopFile, shop.dump());
        const Zorbit::GameContent content = Zorbit::LoadGameContent(files);
        // A fatal check, because the next lines index the first problem. It also rules out a
        // second message caused by the same fault.
        ASSERT_EQ(content.Problems.size(), 1u);
        EXPECT_EQ(content.Problems[0].File, kShopFile);
        EXPECT_EQ(content.Problems[0].Path, c.path);
        ASSERT_EQ(content.Heads->Shop->HeadsData().size(), 1u) << "the broken record is left out";
        // For the head listed twice this shows that the first record stays and the later one is
        // reported and dropped.
        EXPECT_EQ(content.Heads->Shop->HeadsData()[0].ID(), 1);
    }
}

}  // namespace
