/*
 * Builds the main canvas and checks which widgets it starts with, where the HUD sits, which
 * touches count as over the UI and how the safe area moves things. Widgets are shown by hand and
 * given time to slide in before their screen rectangles are read, in pixels on a 720 by 1280
 * screen with y counting up from the bottom. The safe area is static state, so the tests that set
 * it use a fixture of their own that resets it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/safearea/SafeArea.h"
#include "game/ui/HeadBannerLayer.h"
#include "game/ui/Joystick.h"
#include "game/ui/MoneyLabelUI.h"
#include "game/ui/RateScreenUI.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/RewardPraiseUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/TutorialUI.h"
#include "game/ui/UpgradeMenuUI.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class MainCanvasBuilderTest : public GameUITest::MainCanvasFixture {
protected:
    static Engine::Rect ScreenRectOf(const Engine::Component& c) {
        return c.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    // Reads the object's own flag, so a hidden parent does not make a widget count as inactive.
    bool Active(const Engine::Component* c) { return c->GetGameObject().ActiveSelf(); }
};

TEST_F(MainCanvasBuilderTest, FillsEveryFieldAndStartsAsTheMainMenuExpects) {
    // Fatal, because the checks below dereference these pointers.
    ASSERT_TRUE(canvas->Money && canvas->Result && canvas->Joystick && canvas->Tutorial &&
                canvas->RewardPraise && canvas->SettingsButton && canvas->Settings &&
                canvas->ShopButton && canvas->Shop && canvas->UpgradeMenu && canvas->RateUs);
    EXPECT_TRUE(canvas->GetGameObject().ActiveSelf());
    EXPECT_EQ(canvas->GetTransform().GetParent(), nullptr) << "a root";
    EXPECT_NE(canvas->GetGameObject().GetComponent<Engine::EventSystem>(), nullptr);
    // The list type is spelled out because the widgets have different pointer types, from which no
    // common element type could be deduced.
    for (const Engine::Component* hidden : std::initializer_list<const Engine::Component*>{
             canvas->Result, canvas->Joystick, canvas->Tutorial, canvas->Settings, canvas->Shop,
             canvas->UpgradeMenu, canvas->RateUs}) {
        EXPECT_FALSE(Active(hidden)) << hidden->GetGameObject().GetName();
    }
    for (const Engine::Component* shown : std::initializer_list<const Engine::Component*>{
             canvas->Money, canvas->RewardPraise, canvas->SettingsButton, canvas->ShopButton}) {
        EXPECT_TRUE(Active(shown)) << shown->GetGameObject().GetName();
    }
    // These two are active from the start, yet cannot be pressed and lie wholly beyond the left
    // edge.
    for (const Engine::Component* waiting : std::initializer_list<const Engine::Component*>{
             canvas->SettingsButton, canvas->ShopButton}) {
        EXPECT_FALSE(waiting->GetGameObject().GetComponent<Engine::Button>()->Interactable());
        EXPECT_LT(ScreenRectOf(*waiting).XMax(), 0.0f) << "off screen until the menu";
    }
}

TEST_F(MainCanvasBuilderTest, HudSitsWhereAPortraitPhoneExpectsIt) {
    canvas->SettingsButton->Show();
    storage->CurrentLevel.SetValue(5);
    Inject(*canvas->ShopButton);
    canvas->ShopButton->Show();
    // Lets both buttons finish sliding in; before that their rectangles are still on the way.
    Seconds(1.0);
    // The bounds below are fractions of this size, so the layout may shift a little without
    // failing: 0.85 of the height is 1280 * 0.85 = 1088.
    const glm::vec2 screen(720.0f, 1280.0f);
    const Engine::Rect money = ScreenRectOf(*canvas->Money);
    const Engine::Rect level =
        ScreenRectOf(*scene->Find("Level")->GetComponent<Engine::RectTransform>());
    const Engine::Rect settings = ScreenRectOf(*canvas->SettingsButton);
    const Engine::Rect shop = ScreenRectOf(*canvas->ShopButton);
    EXPECT_GT(money.XMin(), screen.x * 0.5f);
    EXPECT_LE(money.XMax(), screen.x);
    EXPECT_GT(money.YMin(), screen.y * 0.85f);
    EXPECT_NEAR(level.Center().x, screen.x * 0.5f, 1.0f);
    EXPECT_GT(level.YMin(), screen.y * 0.85f);
    EXPECT_GE(settings.XMin(), 0.0f);
    EXPECT_LT(settings.XMax(), screen.x * 0.3f);
    EXPECT_GT(settings.YMin(), screen.y * 0.85f);
    EXPECT_GE(shop.XMin(), 0.0f);
    EXPECT_LT(shop.XMax(), screen.x * 0.3f);
    EXPECT_GT(shop.Center().y, screen.y * 0.4f);
    EXPECT_LT(shop.Center().y, screen.y * 0.85f);
    // Starts inactive, so it is switched on before it is measured.
    canvas->UpgradeMenu->GetGameObject().SetActive(true);
    const Engine::Rect upgrade = ScreenRectOf(*canvas->UpgradeMenu);
    EXPECT_NEAR(upgrade.Center().x, screen.x * 0.5f, 1.0f);
    EXPECT_LT(upgrade.YMax(), screen.y * 0.3f);
    const Engine::Rect hud[] = {money, level, settings, shop, upgrade};
    for (const Engine::Rect& r : hud) {
        for (const Engine::Rect& other : hud) {
            // Compared by address, to skip an element against itself and not another one that
            // happens to have an equal rectangle.
            if (&r == &other) continue;
            // Two rectangles are apart if one ends before the other begins on either axis.
            // Touching edges count as apart.
            const bool apart = r.XMax() <= other.XMin() || other.XMax() <= r.XMin() ||
                               r.YMax() <= other.YMin() || other.YMax() <= r.YMin();
            EXPECT_TRUE(apart) << "HUD parts overlap";
        }
    }
}

TEST_F(MainCanvasBuilderTest, TouchesOffTheHudAreNotOverUIAndOnAButtonThey) {
    canvas->SettingsButton->Show();
    Seconds(1.0);
    auto& events = Zorbit::MainCanvasEventSystem(*canvas);
    struct Case {
        glm::vec2 at;
        bool overUI;
    };
    // Taken after the slide, since the button was off screen before it.
    const glm::vec2 settings = CenterOf(*canvas->SettingsButton);
    for (const Case& c : {Case{{360, 640}, false}, Case{{360, 200}, false}, Case{{600, 640}, false},
                          Case{settings, true}}) {
        SCOPED_TRACE(c.at.x);
        pointer.Press(c.at);
        Frames(1);
        // Asked while the finger is down and after one frame, so that the event system has seen
        // the press.
        EXPECT_EQ(events.IsPointerOverUI(0), c.overUI);
        pointer.Release();
        Play();
    }
    // With the tutorial and the praise showing, the play area still takes the touch.
    canvas->Tutorial->ShowArrowsTutorial();
    canvas->RewardPraise->Show("WOW!");
    Frames(5);
    // The point is 230 pixels below the middle, at y = 410. The praise and tutorial are drawn but
    // must let the touch through.
    pointer.Press({360, 640 - 230});
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverUI(0));
    pointer.Release();
    Play();
}

TEST_F(MainCanvasBuilderTest, AnOpenScreenTakesEveryTouch) {
    Inject(*canvas->Settings);
    // The callback is empty, as this test never closes the screen.
    canvas->Settings->Show([] {});
    Seconds(1.0);
    // Low on the screen and away from the HUD buttons, so it is the open screen itself that must
    // catch the touch.
    pointer.Press({360, 100});
    Frames(1);
    EXPECT_TRUE(Zorbit::MainCanvasEventSystem(*canvas).IsPointerOverUI(0));
    pointer.Release();
    Play();
}

class MainCanvasSafeAreaTest : public MainCanvasBuilderTest {
protected:
    void TearDown() override {
        // Reset before the base teardown, or the insets would carry over into later tests.
        DEZ::SafeArea::Reset();
        MainCanvasBuilderTest::TearDown();
    }
};

TEST_F(MainCanvasSafeAreaTest, TheHudMovesOutOfANotchWhileALeftInsetIsIgnored) {
    // A phone on its side would have the notch at the left; here a notch of 90 px at the top,
    // a home bar of 40 px at the bottom and 30 px cut off at the left.
    DEZ::SafeArea::Set({{30, 40}, {690, 1150}});
    canvas->SettingsButton->Show();  // as the main menu does, before the first frame
    Frames(2);                       // fitted one frame after start
    // The rectangle was set as position and size: y runs from 40 to 40 + 1150 = 1190, which leaves
    // 1280 - 1190 = 90 for the notch, and x ends at 30 + 690 = 720.
    const Engine::Rect area =
        ScreenRectOf(*scene->Find("SafeArea")->GetComponent<Engine::RectTransform>());
    EXPECT_NEAR(area.XMin(), 0.0f, 1e-3f) << "the left inset still anchors the HUD at x = 0";
    EXPECT_NEAR(area.XMax(), 720.0f, 1e-3f);
    EXPECT_NEAR(area.YMax(), 1190.0f, 1e-3f);
    const Engine::Rect level =
        ScreenRectOf(*scene->Find("Level")->GetComponent<Engine::RectTransform>());
    EXPECT_LE(level.YMax(), 1190.0f) << "the level label sits below the notch";
    EXPECT_LE(ScreenRectOf(*canvas->Money).YMax(), 1190.0f);
    // The button slides in after its Show, so its final place is measured later than the label's.
    Seconds(1.0);
    EXPECT_LE(ScreenRectOf(*canvas->SettingsButton).YMax(), 1190.0f)
        << "the settings button sits below the notch";
    EXPECT_GE(ScreenRectOf(*canvas->SettingsButton).XMin(), 0.0f);
    const Engine::Rect top =
        ScreenRectOf(*scene->Find("SafeAreaTop")->GetComponent<Engine::RectTransform>());
    const Engine::Rect bottom =
        ScreenRectOf(*scene->Find("SafeAreaBottom")->GetComponent<Engine::RectTransform>());
    // The bars fill just what the safe area leaves at top and bottom, 90 and 40 pixels, and span
    // the full width despite the left inset.
    EXPECT_EQ(top, (Engine::Rect{{0, 1190}, {720, 90}}));
    EXPECT_EQ(bottom, (Engine::Rect{{0, 0}, {720, 40}}));
    canvas->UpgradeMenu->GetGameObject().SetActive(true);
    EXPECT_GE(ScreenRectOf(*canvas->UpgradeMenu).YMin(), 40.0f) << "above the home bar";
}

TEST_F(MainCanvasSafeAreaTest, OnDesktopTheHudHasTheWholeScreenAndTheBarsNothing) {
    // No insets are set here, so the safe area must equal the full screen.
    Frames(2);
    EXPECT_EQ(ScreenRectOf(*scene->Find("SafeArea")->GetComponent<Engine::RectTransform>()),
              (Engine::Rect{{0, 0}, {720, 1280}}));
    // Only the height is checked, since a bar with no height covers nothing whatever its width.
    EXPECT_EQ(
        ScreenRectOf(*scene->Find("SafeAreaTop")->GetComponent<Engine::RectTransform>()).size.y,
        0.0f);
    EXPECT_EQ(
        ScreenRectOf(*scene->Find("SafeAreaBottom")->GetComponent<Engine::RectTransform>()).size.y,
        0.0f);
}

TEST_F(MainCanvasBuilderTest, HeadBannersAreDrawnUnderTheHud) {
    Engine::Transform& root = canvas->GetTransform();
    ASSERT_NE(scene->Find("HeadBanners"), nullptr);
    EXPECT_NE(scene->Find("HeadBanners")->GetComponent<Zorbit::HeadBannerLayer>(), nullptr);
    // Siblings are drawn in child order, so a widget inserted before this layer would end up
    // beneath the banners.
    EXPECT_EQ(&root.GetChild(0).GetGameObject(), scene->Find("HeadBanners"))
        << "first child: drawn first, under everything";
    // The lookup through the canvas must find the same layer as the search by name.
    EXPECT_EQ(Zorbit::HeadBannerLayer::Of(*canvas),
              scene->Find("HeadBanners")->GetComponent<Zorbit::HeadBannerLayer>());
}

}  // namespace
