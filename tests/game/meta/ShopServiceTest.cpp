// The shop's rules: the first selection, tabs that keep or replace it, buying reward heads
// advert by advert, evolve prices by stage and wallet, and heads outside every group.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ShopCellPrice.h"
#include "game/ui/ShopEvolveButtonUI.h"
#include "game/ui/ShopStarsUI.h"
#include "game/ui/ShopTabContainerUI.h"
#include "game/ui/ShopTabUI.h"
#include "tests/game/meta/ShopRig.h"

namespace {

using Zorbit::HeadCategory;
using Zorbit::ItemCurrency;
using Zorbit::ItemPrice;

// Each test calls Open with a current level, and stored advert counts where needed, then Enter,
// before it looks at cells or parts. The helpers below read the screen's parts anew at each call,
// so they follow a shop that is opened again.
class ShopServiceTest : public MetaTest::ShopRig {
protected:
    // Clicks the tab's real button, so the path from the tab to the service is tested too, while
    // other tests call SelectTab directly. A missing tab fails the test, but FAIL returns only
    // from this helper: the calling test goes on with the old tab.
    void ClickTab(HeadCategory category) {
        for (Zorbit::ShopTabUI* tab : Screen().GetParts().tabs->Tabs()) {
            if (tab->Category() == category) {
                tab->GetGameObject().GetComponent<Engine::Button>()->OnClick().Invoke();
                return;
            }
        }
        FAIL() << "no tab";
    }
    Zorbit::ShopEvolveButtonUI& Evolve() { return *Screen().GetParts().evolveButton; }
    bool StarsShown() { return Screen().GetParts().stars->GetGameObject().ActiveSelf(); }
};

// Progression heads compete by id among the open ones. At level 0 head 1 is not open yet, so 3
// wins over 99; from level 2 on head 1 wins over both.
TEST_F(ShopServiceTest, EnteringSelectsTheOpenProgressionHeadWithTheSmallestID) {
    struct Case {
        int level;
        int selected;  // 99 is in no group and always open, but 1 and 3 are smaller
    };
    for (const Case c : {Case{0, 3}, Case{2, 1}, Case{6, 1}}) {
        // The three cases share the same checks, so a failure has to name its level.
        SCOPED_TRACE("level " + std::to_string(c.level));
        Open(c.level);
        // Enter's callback holds this counter by reference, so the shop must exit and be dropped
        // before the loop body ends.
        int exits = 0;
        shop->Enter([&] { ++exits; });
        EXPECT_EQ(shop->SelectedCategory(), HeadCategory::Progression);
        EXPECT_EQ(SelectedID(), c.selected);
        EXPECT_EQ(RoomHeadID(), c.selected) << "the room shows the selection";
        // The count is 4 at level 0 too, where head 1 is still locked: locked heads of the group
        // are listed, not left out.
        EXPECT_EQ(Content().Cells().size(), 4u) << "one cell per Progression record";
        EXPECT_TRUE(CellOf(c.selected).Item()->IsSelected().Value());
        EXPECT_TRUE(Screen().GetGameObject().ActiveSelf());
        EXPECT_TRUE(room->GetGameObject().ActiveSelf());
        shop->Exit();
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
        EXPECT_FALSE(room->GetGameObject().ActiveSelf());
        // The old service goes, and one frame runs, before the next case calls Open again, so each
        // level starts from its own entry.
        shop.reset();
        Frames(1);
    }
}

// The listed tab and the selected head are separate states: a tab changes the cells at once, but
// replaces the selection only when it has an open head to offer.
TEST_F(ShopServiceTest, ATabWithNoOpenHeadKeepsTheSelectionInTheRoomAndTheStars) {
    Open(0);
    // An empty callback will do, as this test never exits the shop.
    shop->Enter({});
    // The address is kept because an id could not tell the same head from a second one made for id
    // 3.
    Zorbit::Head* roomHead = room->GetParts().headContainer->CurrentHead();
    ASSERT_EQ(SelectedID(), 3);

    ClickTab(HeadCategory::TrackReward);
    EXPECT_EQ(shop->SelectedCategory(), HeadCategory::TrackReward);
    ASSERT_EQ(Content().Cells().size(), 2u) << "the reward heads are listed";
    EXPECT_EQ(SelectedID(), 3) << "no reward head is open: the Progression head stays";
    EXPECT_EQ(room->GetParts().headContainer->CurrentHead(), roomHead)
        << "the same head, not remade";
    EXPECT_TRUE(StarsShown());

    // The selected tab again: nothing is rebuilt.
    const std::vector<Zorbit::ShopCellUI*> cells = Content().Cells();
    ClickTab(HeadCategory::TrackReward);
    // The lists hold cell addresses, so equality means the very same cells in the same order, not
    // new ones that look alike.
    EXPECT_EQ(Content().Cells(), cells);
    ClickTab(HeadCategory::Progression);
    EXPECT_EQ(Content().Cells().size(), 4u);
    EXPECT_EQ(SelectedID(), 3);
}

// Follows one purchase to its end: the click only asks for an advert, and the reward then opens
// the head, drops its count and moves the selection from 3 to 20.
TEST_F(ShopServiceTest, AStoredCountOfOneOpensTheHeadWithTheNextAdvertAndSelectsIt) {
    // The two lists pair up by position: head 20 has 1 advert left, in place of the 3 it costs
    // with nothing stored.
    Open(0, R"({"D":{"keyData":[20],"valueData":[1]}})");
    shop->Enter({});
    shop->SelectTab(HeadCategory::TrackReward);
    // This reference is used after the purchase as well, so the test relies on the cell being
    // updated in place and not remade.
    Zorbit::ShopCellUI& cell = CellOf(20);
    EXPECT_EQ(cell.Item()->BuyPrice(), ItemPrice(ItemCurrency::Reward, 1)) << "the stored count";
    ASSERT_TRUE(cell.GetParts().cellPrice->GetGameObject().ActiveSelf());

    Click(cell);
    EXPECT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo BuyHead"});
    EXPECT_EQ(SelectedID(), 3) << "nothing changes before the reward";
    GrantAdvert();

    EXPECT_TRUE(cell.Item()->IsOpen());
    EXPECT_EQ(SelectedID(), 20) << "selected at once";
    EXPECT_EQ(RoomHeadID(), 20);
    int stored = 0;
    EXPECT_FALSE(services->rewardPrices.TryGetPrice(20, stored)) << "the count is removed";
    EXPECT_TRUE(services->rewardHeads.Contain(20));
    EXPECT_EQ(cell.Item()->BuyPrice(), std::nullopt);
    EXPECT_FALSE(cell.GetParts().cellPrice->GetGameObject().ActiveSelf());
    // Every item of the head sees the selection, not only the one that was bought.
    for (const ItemPtr& other : shop->GetItemsFor(HeadCategory::TrackReward)) {
        EXPECT_EQ(other->IsSelected().Value(), other->ID() == 20) << other->ID();
    }
}

// Each reward takes one off the count: 3 to 2, 2 to 1, and the third opens the head. An advert
// closed early lies in between and must not count.
TEST_F(ShopServiceTest, ABuyPriceOfThreeTakesThreeAdvertsAndTheProgressIsStored) {
    Open(0);
    shop->Enter({});
    shop->SelectTab(HeadCategory::TrackReward);
    for (int left : {3, 2}) {
        ASSERT_EQ(CellOf(20).Item()->BuyPrice(), ItemPrice(ItemCurrency::Reward, left));
        // The cell is looked up by id at each step, so the test does not depend on cells surviving
        // a purchase.
        Click(CellOf(20));
        GrantAdvert();
        EXPECT_FALSE(CellOf(20).Item()->IsOpen());
        // With 3 left before the advert the stored text must hold 2, and with 2 left it must hold
        // 1, so a restart between adverts loses nothing.
        EXPECT_EQ(store.GetString("REWARDHEADSPRICES"),
                  R"({"D":{"keyData":[20],"valueData":[)" + std::to_string(left - 1) + "]}}");
    }
    Click(CellOf(20));
    kit.CloseRewarded();  // closed early: no reward, nothing changes
    EXPECT_FALSE(CellOf(20).Item()->IsOpen());
    // The count is still 1 after the early close, so this single reward is enough to open the
    // head.
    Click(CellOf(20));
    GrantAdvert();
    EXPECT_TRUE(CellOf(20).Item()->IsOpen());
    EXPECT_EQ(SelectedID(), 20);
}

// Discovery and opening are two steps: before discovery a cell offers a level and no price, after
// it an icon and a price while the head is still locked.
TEST_F(ShopServiceTest, AnUndiscoveredCellShowsItsOpenLevelAndTakesNoClick) {
    Open(0);
    shop->Enter({});
    shop->SelectTab(HeadCategory::TrackReward);
    Zorbit::ShopCellUI& locked = CellOf(21);  // listed from level index 9
    const Zorbit::ShopCellUI::Parts& parts = locked.GetParts();
    EXPECT_FALSE(locked.Item()->IsDiscovered());
    // Level indexes count from 0 and the text from 1, so index 9 reads 10.
    EXPECT_EQ(parts.levelText->GetText(), "10 lvl");
    EXPECT_TRUE(parts.levelText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.lockIcon->ActiveSelf());
    EXPECT_FALSE(parts.headIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.cellPrice->GetGameObject().ActiveSelf()) << "no price before discovery";
    Click(locked);
    EXPECT_TRUE(kit.Take().empty()) << "no advert for a head not discovered";
    EXPECT_EQ(SelectedID(), 3);

    // A discovered locked head shows its icon and its advert count instead.
    const Zorbit::ShopCellUI::Parts& open = CellOf(20).GetParts();
    EXPECT_TRUE(open.headIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(open.headIcon->GetSprite()->name, "head_20");
    EXPECT_FALSE(open.lockIcon->ActiveSelf());
    EXPECT_FALSE(open.levelText->GetGameObject().ActiveSelf());
    EXPECT_EQ(open.cellPrice->GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(),
              "x3");
}

// Without a group there is no level or advert to wait for, so the first click selects the head and
// asks for no advert.
TEST_F(ShopServiceTest, AHeadInNoGroupCountsAsDiscoveredAndOpen) {
    Open(0);
    shop->Enter({});
    const ItemPtr& item = CellOf(99).Item();
    EXPECT_TRUE(item->IsOpen());
    EXPECT_TRUE(item->IsDiscovered());
    EXPECT_EQ(item->OpenFromLevel(), 0);
    EXPECT_EQ(item->BuyPrice(), std::nullopt);
    // Only the presence is checked, because the currency and amount depend on the wallet.
    EXPECT_TRUE(item->UpgradePrice().has_value());
    Click(CellOf(99));
    EXPECT_EQ(SelectedID(), 99);
    EXPECT_TRUE(kit.Take().empty());
}

// Coins are asked for when the wallet holds at least the price, so 150 of 150 is enough and 149
// turns it into one advert. At stage 2 no wallet brings a price back.
TEST_F(ShopServiceTest, EvolvePriceFollowsTheStageAndTheWalletAndStageTwoHidesTheButton) {
    struct Case {
        int stage;
        int money;
        std::optional<ItemPrice> price;
    };
    // The stages must not fall from row to row, as the loop below can only raise a head's stage.
    const Case cases[] = {
        {0, 150, ItemPrice(ItemCurrency::Coins, 150)},
        {0, 149, ItemPrice(ItemCurrency::Reward, 1)},
        {1, 250, ItemPrice(ItemCurrency::Coins, 250)},
        {1, 249, ItemPrice(ItemCurrency::Reward, 1)},
        {2, 9999, std::nullopt},
    };
    Open(0);
    shop->Enter({});
    // Head 3 is the one selected at level 0, which is why the stage is raised for id 3.
    const ItemPtr selected = shop->SelectedItem().Value();
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.money));
        while (services->evolves.GetEvolve(3) < c.stage) services->evolves.UpgradeEvolveFor(3);
        storage->Money.SetValue(c.money);
        // The stage and the money were changed behind the shop's back, so the item has to be
        // refreshed by hand before the button can show the new price.
        selected->Refresh();
        EXPECT_EQ(selected->UpgradePrice(), c.price);
        EXPECT_EQ(Evolve().Price(), c.price);
        EXPECT_EQ(Evolve().GetGameObject().ActiveSelf(), c.price.has_value());
        if (c.price) {
            const bool advert = c.price->Currency() == ItemCurrency::Reward;
            EXPECT_EQ(Evolve().GetParts().adIcon->ActiveSelf(), advert);
            EXPECT_EQ(Evolve().GetParts().priceLayout->ActiveSelf(), !advert);
            if (!advert) {
                EXPECT_EQ(Evolve().GetParts().priceText->GetText(),
                          std::to_string(c.price->Value()));
            }
        }
    }
    EXPECT_TRUE(StarsShown()) << "the stars stay at the last stage";
}

// The wallet goes 450 - 150 = 300, then 300 - 250 = 50, so each stage is charged its own price and
// exactly once.
TEST_F(ShopServiceTest, EvolvingTwiceForCoinsPaysEachStagesPriceAndLightsTheStars) {
    Open(0);
    storage->Money.SetValue(450);
    shop->Enter({});
    Engine::Button& button = *Evolve().GetGameObject().GetComponentInChildren<Engine::Button>();
    // Stage n lights n + 1 stars, so the count runs 1, 2, 3 over the two evolutions.
    const auto litStars = [&] {
        int lit = 0;
        for (Engine::Image* star : Screen().GetParts().stars->Stars()) {
            lit += star->Color().a > 0.9f ? 1 : 0;  // a star not reached is faded
        }
        return lit;
    };
    EXPECT_EQ(litStars(), 1) << "stage 0 lights one star";

    button.OnClick().Invoke();
    // Stops short of the quarter second: the button is already blocked while nothing is paid, so a
    // second click cannot start another payment.
    Seconds(0.2);
    EXPECT_EQ(services->evolves.GetEvolve(3), 0) << "the click pays a quarter second later";
    EXPECT_FALSE(button.IsInteractable());
    // Brings the total to 0.6 seconds, past both the payment and the end of the punch.
    Seconds(0.4);
    EXPECT_EQ(services->evolves.GetEvolve(3), 1);
    EXPECT_EQ(storage->Money.Value(), 300);
    EXPECT_EQ(litStars(), 2);
    EXPECT_TRUE(button.IsInteractable()) << "ready again once the punch ends";
    EXPECT_EQ(Evolve().Price(), ItemPrice(ItemCurrency::Coins, 250));

    button.OnClick().Invoke();
    Seconds(0.6);
    EXPECT_EQ(services->evolves.GetEvolve(3), 2);
    EXPECT_EQ(storage->Money.Value(), 50);
    EXPECT_EQ(litStars(), 3);
    EXPECT_FALSE(Evolve().GetGameObject().ActiveSelf()) << "no third evolution";
    EXPECT_EQ(store.GetString("HEADSUPGRADES"), R"({"D":{"keyData":[3],"valueData":[2]}})");
}

// EvolveUpgrade gets the price from its caller and not from the item, so it has to cope with a
// price that no longer fits the wallet.
TEST_F(ShopServiceTest, AnAdvertEvolvesOnlyWhenItPaysAndACoinPriceNoLongerAffordedDoesNothing) {
    Open(0);
    storage->Money.SetValue(10);
    shop->Enter({});
    ASSERT_EQ(Evolve().Price(), ItemPrice(ItemCurrency::Reward, 1));
    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Reward, 1));
    EXPECT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo EvolveHead"});
    kit.CloseRewarded();
    EXPECT_EQ(services->evolves.GetEvolve(3), 0);
    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Reward, 1));
    GrantAdvert();
    EXPECT_EQ(services->evolves.GetEvolve(3), 1);
    EXPECT_EQ(storage->Money.Value(), 10) << "an advert costs no coins";

    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Coins, 250));  // a price shown before spending
    EXPECT_EQ(services->evolves.GetEvolve(3), 1);
    EXPECT_EQ(storage->Money.Value(), 10);
}

// Two ways of paying overlap: an advert is asked for at stage 1, coins reach stage 2 first, and
// the reward comes last. The wallet falls once, 1000 - 250 = 750; a second charge would leave 500.
TEST_F(ShopServiceTest, AStalePriceNeverTakesAHeadPastItsLastStage) {
    Open(0);
    storage->Money.SetValue(1000);
    shop->Enter({});
    // Raises the stage in the repository itself, so stage 1 is reached without spending coins.
    services->evolves.UpgradeEvolveFor(3);
    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Reward, 1));   // an advert asked for at stage 1
    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Coins, 250));  // ... which coins beat
    ASSERT_EQ(services->evolves.GetEvolve(3), 2);
    GrantAdvert();
    EXPECT_EQ(services->evolves.GetEvolve(3), 2) << "the late advert evolves nothing";
    shop->EvolveUpgrade(ItemPrice(ItemCurrency::Coins, 250));
    EXPECT_EQ(services->evolves.GetEvolve(3), 2);
    EXPECT_EQ(storage->Money.Value(), 750) << "only the one evolution was paid";
}

}  // namespace
