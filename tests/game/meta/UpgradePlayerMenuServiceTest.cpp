// The upgrade menu's prices and purchases: coins while the wallet holds enough, else one
// rewarded advert; both items refresh after either purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradePlayerMenuService.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/storage/Wallet.h"
#include "tests/game/services/AdServiceFixture.h"

namespace {

using Zorbit::ItemCurrency;
using Zorbit::ItemPrice;
using Zorbit::PlayerUpgrade;
using Item = Zorbit::UpgradePlayerMenuService::UpgradeItem;

// The advert fixture's loaded storage, with the tables of MetaTest::UpgradesRig:
// Distance prices 10, 20, 30; Rate prices 15, 25.
class UpgradePlayerMenuServiceTest : public ServicesTest::AdServiceFixture {
protected:
    // The base SetUp comes first, because the wallet and the upgrades are built on its storage.
    // The tables and the config are filled before the service receives them, and MakeService runs
    // before the menu takes the advert service.
    void SetUp() override {
        AdServiceFixture::SetUp();
        tables._upgrades = {
            {PlayerUpgrade::Distance, Zorbit::UpgradeConfig({{10, 0.0f}, {20, 0.25f}, {30, 0.5f}})},
            {PlayerUpgrade::Rate, Zorbit::UpgradeConfig({{15, 0.0f}, {25, 0.5f}})},
        };
        config.AvailableFromLevel = 2;
        MakeService();
        wallet = std::make_unique<Zorbit::Wallet>(*storage);
        upgrades = std::make_unique<Zorbit::UpgradePlayerService>(*storage, tables, config);
        menu = std::make_unique<Zorbit::UpgradePlayerMenuService>(*upgrades, *wallet, *ad);
    }
    // The menu goes before the upgrades it was built on, and both before the base is torn down;
    // left to their destructors they would outlive it.
    void TearDown() override {
        menu.reset();
        upgrades.reset();
        AdServiceFixture::TearDown();
    }

    // Sets the stored coins directly, so a test can also lower the balance without a purchase.
    void SetMoney(int money) { storage->Money.SetValue(money); }

    Zorbit::UpgradesStorageConfig tables;
    Zorbit::UpgradePlayerServiceConfig config;
    std::unique_ptr<Zorbit::Wallet> wallet;
    std::unique_ptr<Zorbit::UpgradePlayerService> upgrades;
    std::unique_ptr<Zorbit::UpgradePlayerMenuService> menu;
};

// The price depends on the wallet and the level together: 10 coins just pay level 0, while 25
// coins fall short of the 30 asked at level 2, so one advert takes its place. Level 9 lies past
// the table and still costs 30.
TEST_F(UpgradePlayerMenuServiceTest, PriceIsCoinsWhileTheWalletHoldsEnoughElseOneAdvert) {
    struct Case {
        int money;
        int distanceLevel;
        ItemPrice price;
    };
    const Case cases[] = {
        {9, 0, ItemPrice(ItemCurrency::Reward, 1)},   {10, 0, ItemPrice(ItemCurrency::Coins, 10)},
        {500, 0, ItemPrice(ItemCurrency::Coins, 10)}, {25, 2, ItemPrice(ItemCurrency::Reward, 1)},
        {30, 9, ItemPrice(ItemCurrency::Coins, 30)},  // beyond the table: the last price
    };
    // One item serves all the cases, so its price must be worked out anew when the money or the
    // level changes.
    auto item = menu->GetItem(PlayerUpgrade::Distance);
    for (const Case& c : cases) {
        SetMoney(c.money);
        upgrades->SetLevel(PlayerUpgrade::Distance, c.distanceLevel);
        EXPECT_EQ(item->GetPrice(), c.price) << c.money << " coins, level " << c.distanceLevel;
        EXPECT_EQ(menu->GetPrice(PlayerUpgrade::Distance), c.price);
        EXPECT_EQ(item->GetLevel(), c.distanceLevel);
    }
}

// The second purchase charges the new level's price: 35 - 10 = 25, then 25 - 20 = 5.
TEST_F(UpgradePlayerMenuServiceTest, BuyingWithCoinsWithdrawsThePriceAndRaisesTheLevel) {
    SetMoney(35);
    auto item = menu->GetItem(PlayerUpgrade::Distance);
    menu->BuyItem(*item);
    EXPECT_EQ(wallet->Coins().Value(), 25);
    EXPECT_EQ(item->GetLevel(), 1);
    EXPECT_FLOAT_EQ(upgrades->Distance().Value(), 0.25f);
    menu->BuyItem(*item);
    EXPECT_EQ(wallet->Coins().Value(), 5);
    EXPECT_EQ(item->GetLevel(), 2);
    EXPECT_TRUE(kit.Take().empty()) << "no advert for a coin price";
}

// The two kinds share one wallet, so buying one can change what the other costs. That is why both
// items must notify after each purchase.
TEST_F(UpgradePlayerMenuServiceTest, BothItemsRefreshAfterEitherPurchase) {
    SetMoney(30);
    auto distance = menu->GetItem(PlayerUpgrade::Distance);
    auto rate = menu->GetItem(PlayerUpgrade::Rate);
    std::vector<std::string> refreshed;
    // Reads the price inside the callback, so the test also proves that the coins and the level
    // have changed before the items notify.
    const auto record = [&](Item* item) {
        const bool advert = item->GetPrice().Currency() == ItemCurrency::Reward;
        refreshed.push_back(std::string(ToString(item->UpgradeType())) +
                            (advert ? " advert" : " coins"));
    };
    auto d = distance->OnUpdate().Subscribe(record);
    auto r = rate->OnUpdate().Subscribe(record);
    menu->BuyItem(*distance);  // 20 left: distance now costs 20, rate 15
    menu->BuyItem(*rate);      // 5 left: neither is payable any more
    // After the first purchase 20 coins still cover 20 and 15; after the second, 5 coins cover
    // neither 20 nor 25, so both turn to adverts.
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Distance coins", "Rate coins",
                                                   "Distance advert", "Rate advert"}));
    EXPECT_EQ(wallet->Coins().Value(), 5);
    EXPECT_EQ(distance->GetPrice(), ItemPrice(ItemCurrency::Reward, 1))
        << "the purchase of the other kind took the money";
    // The callbacks write to a local list, so they are cut off before it goes.
    d->Dispose();
    r->Dispose();
}

// Three tries in a row: an advert closed early, one that pays, and one that cannot be shown. Only
// the second raises the level, and it alone notifies.
TEST_F(UpgradePlayerMenuServiceTest, AnAdvertPriceUpgradesOnlyWhenTheRewardIsGranted) {
    SetMoney(3);
    auto item = menu->GetItem(PlayerUpgrade::Rate);
    int updates = 0;
    auto subscription = item->OnUpdate().Subscribe([&] { ++updates; });

    menu->BuyItem(*item);
    EXPECT_EQ(kit.Take(), (std::vector<std::string>{"ShowRewardedVideo Upgrade"}));
    EXPECT_EQ(item->GetLevel(), 0) << "nothing before the reward";
    kit.CloseRewarded();  // closed without the reward
    EXPECT_EQ(item->GetLevel(), 0);

    menu->BuyItem(*item);
    // The reward has to be earned before the advert closes; the close alone, as above, grants
    // nothing.
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_EQ(item->GetLevel(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(wallet->Coins().Value(), 3) << "an advert costs no coins";

    // Empties the call log, so that the check below sees only what the third try asks for.
    kit.Take();
    kit.ReportRewardedAvailability(false);
    menu->BuyItem(*item);
    EXPECT_TRUE(kit.Take().empty());
    EXPECT_EQ(item->GetLevel(), 1) << "no advert available: nothing happens";
    subscription->Dispose();
}

// A pending reward must not lean on the item that asked for it. The level is read from the
// upgrades service, as the item no longer exists here.
TEST_F(UpgradePlayerMenuServiceTest, ARewardGrantedAfterTheItemIsGoneStillUpgrades) {
    SetMoney(0);
    auto item = menu->GetItem(PlayerUpgrade::Distance);
    menu->BuyItem(*item);
    item.reset();  // the menu closed while the advert played
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Distance), 1);
}

// The fixture's config sets the first level to 2, so 1 is the last level without the menu.
TEST_F(UpgradePlayerMenuServiceTest, MenuIsAvailableFromTheDesignersLevelOn) {
    storage->CurrentLevel.SetValue(1);
    EXPECT_FALSE(menu->IsAvailable());
    storage->CurrentLevel.SetValue(2);
    EXPECT_TRUE(menu->IsAvailable());
}

}  // namespace
