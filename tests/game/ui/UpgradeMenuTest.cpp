// The upgrade menu on the main canvas: when it shows, what its two cards say, and how a click
// becomes a purchase (coins or a rewarded advert) behind the card's punch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradePlayerMenuService.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/meta/UpgradePlayerServiceConfig.h"
#include "game/meta/UpgradesStorageConfig.h"
#include "game/services/AdService.h"
#include "game/services/AdServiceConfig.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/ui/UIKit.h"
#include "game/ui/UpgradeMenuButtonUI.h"
#include "game/ui/UpgradeMenuUI.h"
#include "tests/game/services/RecordingKit.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

using Zorbit::PlayerUpgrade;
using Zorbit::UpgradeMenuButtonUI;
namespace P = Zorbit::UIKit::Palette;

// The built canvas with its menu injected, on small tables:
//   Distance prices 10, 20, 30 (bonus 0, 0.25, 0.5); Rate prices 15, 25;
// upgrades offered from level index 2. The storage starts at level 2.
class UpgradeMenuTest : public GameUITest::MainCanvasFixture {
protected:
    // Each test starts from freshly built services. The service has to be bound in the container
    // before Inject(menu()), because the menu gets its service through that injection.
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Zorbit::ConsoleDebugService::IsAdEnable = true;
        // SetKit hands back the kit that was installed before, which TearDown needs in order to
        // restore it.
        _previousKit = Zorbit::DVR::SetKit(&kit);
        tables._upgrades = {
            {PlayerUpgrade::Distance, Zorbit::UpgradeConfig({{10, 0.0f}, {20, 0.25f}, {30, 0.5f}})},
            {PlayerUpgrade::Rate, Zorbit::UpgradeConfig({{15, 0.0f}, {25, 0.5f}})},
        };
        offer.AvailableFromLevel = 2;
        ad = std::make_unique<Zorbit::AdService>(adConfig, dvr, *storage);
        upgrades = std::make_unique<Zorbit::UpgradePlayerService>(*storage, tables, offer);
        service = std::make_unique<Zorbit::UpgradePlayerMenuService>(*upgrades, *wallet, *ad);
        container.BindInstance<Zorbit::UpgradePlayerMenuService>(*service);
        Inject(menu());
        storage->CurrentLevel.SetValue(2);
        Frames(1);
    }
    void TearDown() override {
        // The services go first, as the container disposes them before the scene ends; the
        // cards' items only drop their subscriptions after that.
        service.reset();
        upgrades.reset();
        ad.reset();
        // The recording kit is a member of this fixture and dies with it, so the earlier kit goes
        // back first; otherwise DVR would be left holding a dangling pointer.
        Zorbit::DVR::SetKit(_previousKit);
        // The flag is static and outlives the test, so it is set on the way out as well as on the
        // way in.
        Zorbit::ConsoleDebugService::IsAdEnable = true;
        MainCanvasFixture::TearDown();
    }

    Zorbit::UpgradeMenuUI& menu() { return *canvas->UpgradeMenu; }
    UpgradeMenuButtonUI& Card(PlayerUpgrade type) {
        // Cards are matched by their upgrade type, not by position, so the tests do not depend on
        // the order of Buttons(). A missing card throws, which gtest reports as a failure of the
        // running test.
        for (UpgradeMenuButtonUI* button : menu().Buttons()) {
            if (button->UpgradeType() == type) return *button;
        }
        throw std::runtime_error("no card");
    }
    // A descendant of the card by name.
    Engine::GameObject& Part(PlayerUpgrade type, const std::string& name) {
        if (Engine::GameObject* found = FindIn(Card(type).GetTransform(), name)) return *found;
        throw std::runtime_error("no part " + name);
    }
    // Searches depth first, testing each child before its own descendants, so the first match in
    // that order wins if a name occurs twice. Inactive children are found too; Reads depends on
    // that, because one of "Reward" and "Price" is inactive whenever it looks. Returns null when
    // nothing matches, and Part turns that into an exception.
    static Engine::GameObject* FindIn(Engine::Transform& parent, const std::string& name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Engine::Transform& child = parent.GetChild(i);
            if (child.GetGameObject().GetName() == name) return &child.GetGameObject();
            if (Engine::GameObject* found = FindIn(child, name)) return found;
        }
        return nullptr;
    }
    // The named part must carry a Text component, as the pointer is dereferenced without a check.
    std::string TextOf(PlayerUpgrade type, const std::string& name) {
        return Part(type, name).GetComponent<Engine::Text>()->GetText();
    }
    // What the card says, in one line: "<title> | <level> | <price or AD>".
    std::string Reads(PlayerUpgrade type) {
        // The layout is decided by which of the two price objects is active. The checks here are
        // EXPECTs, so every call to Reads also verifies the card's consistency and still returns
        // the text when one of them fails.
        const bool advert = Part(type, "Reward").ActiveSelf();
        EXPECT_NE(advert, Part(type, "Price").ActiveSelf()) << "one price layout at a time";
        const glm::vec4 face = Part(type, "Face").GetComponent<Engine::Image>()->Color();
        EXPECT_EQ(face, advert ? P::kTrack : P::kWhite) << "the background follows the price";
        return TextOf(type, "Title") + " | " + TextOf(type, "Level") + " | " +
               (advert ? "AD" : TextOf(type, "Value"));
    }
    Engine::Button& ButtonOf(PlayerUpgrade type) {
        return *Card(type).GetGameObject().GetComponent<Engine::Button>();
    }
    float ScaleOf(PlayerUpgrade type) { return Card(type).GetTransform().LocalScale().x; }
    // Presses and releases on the card within one frame each, without playing on.
    void Click(PlayerUpgrade type) {
        // The tap is only queued here; the loop below plays it. It stops as soon as the pointer is
        // idle, so little of the punch has passed when Click returns, and the timing checks after
        // a click depend on that.
        pointer.Tap(CenterOf(Card(type)));
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return pointer.IsIdle(); }, 60);
    }

    // The kit, configs and tables are declared before the services built on them, so reverse
    // destruction order keeps them alive longer than those services.
    ServicesTest::RecordingKit kit;
    Zorbit::AdServiceConfig adConfig;
    Zorbit::DVRWrapper dvr;
    Zorbit::UpgradesStorageConfig tables;
    Zorbit::UpgradePlayerServiceConfig offer;
    std::unique_ptr<Zorbit::AdService> ad;
    std::unique_ptr<Zorbit::UpgradePlayerService> upgrades;
    std::unique_ptr<Zorbit::UpgradePlayerMenuService> service;

private:
    Platform::IPublisherKit* _previousKit = nullptr;
};

TEST_F(UpgradeMenuTest, ShowsOnlyFromTheDesignersLevel) {
    struct Case {
        int level;
        bool shown;
    };
    // The limit is inclusive: with AvailableFromLevel at 2, level 1 stays hidden and level 2 is
    // shown.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{7, true}}) {
        SCOPED_TRACE(c.level);
        storage->CurrentLevel.SetValue(c.level);
        // Show may be called at any level; below the limit it leaves the menu inactive instead of
        // failing.
        menu().Show();
        EXPECT_EQ(menu().GetGameObject().ActiveSelf(), c.shown);
        menu().Hide();
        EXPECT_FALSE(menu().GetGameObject().ActiveSelf());
        menu().Hide();  // hiding a hidden menu changes nothing
        EXPECT_FALSE(menu().GetGameObject().ActiveSelf());
    }
}

TEST_F(UpgradeMenuTest, CardsShowLevelAndCoinPriceOrTheAdvertWhenCoinsFallShort) {
    struct Case {
        int money;
        int distanceLevel;
        int rateLevel;
        std::string distance;
        std::string rate;
    };
    // The level text is the stored index plus one, and the price is the table record at that
    // index. With 15 coins and range at index 1, the price is 20, so that card offers the advert,
    // while the fire rate card at 15 can still be paid in coins.
    const Case cases[] = {
        {100, 0, 0, "RANGE | Level 1 | 10", "FIRE RATE | Level 1 | 15"},
        {15, 1, 0, "RANGE | Level 2 | AD", "FIRE RATE | Level 1 | 15"},  // exactly enough
        {14, 0, 0, "RANGE | Level 1 | 10", "FIRE RATE | Level 1 | AD"},
        // Levels beyond the tables keep the last record's price.
        {30, 9, 4, "RANGE | Level 10 | 30", "FIRE RATE | Level 5 | 25"},
        {0, 0, 0, "RANGE | Level 1 | AD", "FIRE RATE | Level 1 | AD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Money and levels change while the menu is hidden, so this test covers what Show reads,
        // not how a visible card refreshes.
        storage->Money.SetValue(c.money);
        upgrades->SetLevel(PlayerUpgrade::Distance, c.distanceLevel);
        upgrades->SetLevel(PlayerUpgrade::Rate, c.rateLevel);
        menu().Show();  // every show takes fresh items
        EXPECT_EQ(Reads(PlayerUpgrade::Distance), c.distance);
        EXPECT_EQ(Reads(PlayerUpgrade::Rate), c.rate);
        menu().Hide();
    }
}

TEST_F(UpgradeMenuTest, AClickPunchesTheCardBuysAtAQuarterSecondAndRefreshesBothCards) {
    // 30 coins pay for range at 10 and then fire rate at 15, leaving 5, so the test passes through
    // both the coin and the advert face of a card.
    storage->Money.SetValue(30);
    menu().Show();
    Click(PlayerUpgrade::Distance);
    EXPECT_FALSE(ButtonOf(PlayerUpgrade::Distance).Interactable()) << "locked while punching";
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Distance), 0) << "not bought before 0.25 s";
    EXPECT_EQ(wallet->Coins().Value(), 30);

    // The lowest scale over all the frames is kept, because the test does not fix the frame in
    // which the punch is deepest.
    float smallest = 1.0f;
    for (int f = 0; f < 12; ++f) {  // about 0.2 s more
        Frames(1);
        smallest = std::min(smallest, ScaleOf(PlayerUpgrade::Distance));
    }
    EXPECT_LT(smallest, 0.9f) << "the card shrinks in its punch";
    // Together with the 12 frames above this makes about 0.3 s since the click, just past the
    // purchase at 0.25 s but before the card unlocks.
    Seconds(0.1);
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Distance), 1);
    EXPECT_EQ(wallet->Coins().Value(), 20);
    // 20 coins left: range now costs 20, the rate card still 15.
    EXPECT_EQ(Reads(PlayerUpgrade::Distance), "RANGE | Level 2 | 20");
    EXPECT_EQ(Reads(PlayerUpgrade::Rate), "FIRE RATE | Level 1 | 15");

    // By now the punch is over: the scale must be back to exactly its resting size and the button
    // must accept clicks again.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(PlayerUpgrade::Distance), 1.0f);
    EXPECT_TRUE(ButtonOf(PlayerUpgrade::Distance).Interactable());

    Click(PlayerUpgrade::Rate);
    Seconds(0.6);
    // 20 - 15 = 5 coins, which is below both next prices, 20 for range and 25 for fire rate.
    EXPECT_EQ(wallet->Coins().Value(), 5);
    EXPECT_EQ(Reads(PlayerUpgrade::Distance), "RANGE | Level 2 | AD")
        << "the other card switched to the advert when the coins ran short";
    EXPECT_EQ(Reads(PlayerUpgrade::Rate), "FIRE RATE | Level 2 | AD");
    // Take returns the kit calls recorded so far and empties the record, so an empty list covers
    // both purchases.
    EXPECT_TRUE(kit.Take().empty()) << "coin purchases show no advert";
}

TEST_F(UpgradeMenuTest, ClicksDuringThePunchBuyOnce) {
    // 100 coins would also cover the second fire rate level at 25, so only the lock on the card
    // can stop a second purchase.
    storage->Money.SetValue(100);
    menu().Show();
    Click(PlayerUpgrade::Rate);
    Frames(3);
    Click(PlayerUpgrade::Rate);
    // The third click lands around the moment of the purchase, while the card is still punching,
    // to show that buying alone does not unlock it.
    Seconds(0.2);
    Click(PlayerUpgrade::Rate);
    Seconds(1.0);
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Rate), 1);
    // One purchase leaves 100 - 15 = 85; a second one would have left 60.
    EXPECT_EQ(wallet->Coins().Value(), 85);
}

TEST_F(UpgradeMenuTest, AnAdvertCardAsksForTheUpgradeAdvertAndUpgradesOnlyOnTheReward) {
    // 4 coins are below both first prices, 10 and 15, so both cards offer the advert.
    storage->Money.SetValue(4);
    menu().Show();
    Click(PlayerUpgrade::Rate);
    // The advert is requested behind the punch, just as a coin purchase is, so the wait must run
    // past 0.25 s before the kit is asked.
    Seconds(0.6);
    EXPECT_EQ(kit.Take(), (std::vector<std::string>{"ShowRewardedVideo Upgrade"}));
    kit.CloseRewarded();  // closed early: nothing
    EXPECT_EQ(Reads(PlayerUpgrade::Rate), "FIRE RATE | Level 1 | AD");

    // A second click must work after the aborted advert, so closing early may not leave the card
    // locked.
    Click(PlayerUpgrade::Rate);
    Seconds(0.6);
    EXPECT_EQ(kit.Take(), (std::vector<std::string>{"ShowRewardedVideo Upgrade"}));
    kit.EarnReward();
    kit.CloseRewarded();
    EXPECT_EQ(Reads(PlayerUpgrade::Rate), "FIRE RATE | Level 2 | AD");
    EXPECT_EQ(wallet->Coins().Value(), 4) << "an advert costs no coins";
    // Fire rate now sits at index 1, whose bonus is 0.5; range stays at index 0 with bonus 0.
    EXPECT_FLOAT_EQ(upgrades->Rate().Value(), 0.5f);
    EXPECT_FLOAT_EQ(upgrades->Distance().Value(), 0.0f);
}

TEST_F(UpgradeMenuTest, HidingMidPunchBuysNothingAndLeavesTheCardReady) {
    storage->Money.SetValue(100);
    menu().Show();
    Click(PlayerUpgrade::Distance);
    // Four frames are about 0.07 s, well before the purchase at 0.25 s.
    Frames(4);
    menu().Hide();
    // Runs far past the point where the purchase would have come, so a delayed one that survived
    // Hide would show up here.
    Seconds(1.0);
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Distance), 0) << "nothing bought off screen";
    EXPECT_EQ(wallet->Coins().Value(), 100);
    menu().Show();
    // The punch was cut off while the card was shrunk and locked, so both the scale and the button
    // must have been reset by the time the menu is shown again.
    EXPECT_FLOAT_EQ(ScaleOf(PlayerUpgrade::Distance), 1.0f);
    EXPECT_TRUE(ButtonOf(PlayerUpgrade::Distance).Interactable());
    Click(PlayerUpgrade::Distance);
    Seconds(0.6);
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Distance), 1) << "the card still buys";
}

TEST_F(UpgradeMenuTest, ATouchOnACardIsOverTheUIAndACardFollowsPurchasesMadeElsewhere) {
    storage->Money.SetValue(100);
    menu().Show();
    pointer.Press(CenterOf(Card(PlayerUpgrade::Rate)));
    // The finger stays down for this frame, since the question is whether a touch in progress
    // counts as being over the UI.
    Frames(1);
    EXPECT_TRUE(Zorbit::MainCanvasEventSystem(*canvas).IsPointerOverUI(0))
        << "a touch on the menu must not start the run";
    pointer.Release();
    Play();
    Seconds(0.6);
    EXPECT_EQ(upgrades->GetLevel(PlayerUpgrade::Rate), 1);
    // Another item of the same service buys: the shown cards follow.
    service->BuyItem(*service->GetItem(PlayerUpgrade::Distance));
    // 100 - 15 for fire rate - 10 for range = 75, enough for both next prices, so each card shows
    // coins.
    EXPECT_EQ(wallet->Coins().Value(), 75);
    EXPECT_EQ(Reads(PlayerUpgrade::Distance), "RANGE | Level 2 | 20");
    EXPECT_EQ(Reads(PlayerUpgrade::Rate), "FIRE RATE | Level 2 | 25");
}

}  // namespace
