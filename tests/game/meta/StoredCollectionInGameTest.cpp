// The collection's stored lists as the game's scene reads them: whatever the services do while
// the scene is built, the lists are read from the store only after the progress is loaded.

#include <gtest/gtest.h>

#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace GameCoreTest;

class StoredCollectionInGameTest : public GameSceneFixture {};

TEST_F(StoredCollectionInGameTest, RewardHeadsAndPricesStoredByAnEarlierRunAreThereInTheNext) {
    store.SetInt("CURRENTLEVEL", 5);
    store.SetString("REWARDEDHEADS", R"({"Ids":[11]})");
    store.SetString("REWARDHEADSPRICES", R"({"D":{"keyData":[15],"valueData":[2]}})");
    Launch();
    Frames(2);
    auto& collection = Get<Zorbit::HeadGroupsRepository>();
    EXPECT_TRUE(collection.IsHeadOpened(collection.GetHeadByID(11)));
    EXPECT_FALSE(collection.IsHeadOpened(collection.GetHeadByID(13)));
    int price = 0;
    EXPECT_TRUE(Get<Zorbit::RewardHeadsPricesRepository>().TryGetPrice(15, price));
    EXPECT_EQ(price, 2);

    Get<Zorbit::RewardHeadRepository>().AddIfNotExist(13);
    EXPECT_EQ(store.GetString("REWARDEDHEADS"), R"({"Ids":[11,13]})");
}

}  // namespace
