// The shop button's new-items flag: raised when more heads are discovered or opened than were
// counted at start (or at the last raise), cleared by a visit, kept across restarts.
#include <gtest/gtest.h>

#include "game/meta/NewShopItemsService.h"
#include "tests/game/meta/CollectionRig.h"

namespace {

using Zorbit::HeadCategory;

class ShopNewItemsTest : public ::testing::Test {
protected:
    ShopNewItemsTest() {
        rig.Add(0, 1, HeadCategory::Progression, 0);
        rig.Add(0, 2, HeadCategory::Progression, 2);
        rig.Add(1, 13, HeadCategory::TrackReward, 0);  // not in the shop list: discovered at once
        rig.Add(1, 11, HeadCategory::TrackReward, 0);
        rig.Tune("S_RV_SHOP_HEADS", "3:11");
    }
    bool Flag() { return rig.storage.NewShopItems.Value(); }

    MetaTest::CollectionRig rig;
    Zorbit::NewShopItemsService service{rig.storage, rig.repository};
};

TEST_F(ShopNewItemsTest, MoreDiscoveredOrOpenedHeadsRaiseTheFlagOnlyOnce) {
    rig.Load(0);
    service.Init();
    service.Recalculate();
    EXPECT_FALSE(Flag()) << "nothing new since the start";

    rig.storage.CurrentLevel.SetValue(1);
    service.Recalculate();
    EXPECT_FALSE(Flag()) << "a level that opens nothing";

    rig.storage.CurrentLevel.SetValue(2);  // head 2 is discovered and opened
    service.Recalculate();
    EXPECT_TRUE(Flag());
    service.Reset();
    EXPECT_FALSE(Flag());
    service.Recalculate();
    EXPECT_FALSE(Flag()) << "the raise remembered the new counts";

    rig.rewardHeads.AddIfNotExist(13);  // opened, already discovered
    service.Recalculate();
    EXPECT_TRUE(Flag()) << "an opened head alone raises it";
    service.Reset();

    rig.storage.CurrentLevel.SetValue(3);  // reward head 11 is listed: discovered, not opened
    service.Recalculate();
    EXPECT_TRUE(Flag()) << "a discovered head alone raises it";
}

TEST_F(ShopNewItemsTest, HeadsThatCameWhileTheGameWasClosedDoNotRaiseTheFlagAtTheNextStart) {
    rig.Load(5);
    service.Init();
    service.Recalculate();
    EXPECT_FALSE(Flag());

    rig.storage.NewShopItems.SetValue(true);  // raised before a restart, not visited
    Zorbit::NewShopItemsService restarted{rig.storage, rig.repository};
    restarted.Init();
    restarted.Recalculate();
    EXPECT_TRUE(Flag()) << "a raised flag waits for the visit";
}

}  // namespace
