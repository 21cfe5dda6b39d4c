/*
 * Drives the shop button on the main canvas through stored values and simulated time, then
 * compares its local position with the marker objects placed for its off, on and idle spots. The
 * base SetUp has to run first, because injection and the click subscription both need the canvas.
 * That subscription feeds the single click counter the tests read. Level and flag are stored
 * before Show, since the level decides whether Show brings the button in.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShopButtonUI.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class ShopButtonTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Inject(Shop());
        subscription = Shop().Clicked().Subscribe([this] { ++clicks; });
    }
    void TearDown() override {
        // The callback captures this, so it is disconnected before the base teardown runs.
        subscription->Dispose();
        MainCanvasFixture::TearDown();
    }
    Zorbit::ShopButtonUI& Shop() { return *canvas->ShopButton; }
    bool AlertShown() { return scene->Find("Alert", true)->ActiveSelf(); }
    glm::vec3 Position() { return Shop().GetTransform().LocalPosition(); }
    glm::vec3 PlaceOf(const char* name) {
        // GetRect's result is dropped, so only its effect on the transform can matter; it has to
        // come before the position is read.
        auto* rect = scene->Find(name)->GetComponent<Engine::RectTransform>();
        (void)rect->GetRect();
        return rect->GetTransform().LocalPosition();
    }

    Engine::Disposable subscription;
    int clicks = 0;
};

TEST_F(ShopButtonTest, AlertFollowsTheNewShopItemsFlag) {
    EXPECT_FALSE(AlertShown());
    storage->NewShopItems.SetValue(true);
    EXPECT_TRUE(AlertShown());
    storage->NewShopItems.SetValue(false);
    EXPECT_FALSE(AlertShown());
}

TEST_F(ShopButtonTest, BelowItsLevelShowLeavesItOffScreenAndUnusable) {
    ASSERT_EQ(Shop().AvailableFrosmlevel(), 1);
    storage->CurrentLevel.SetValue(0);
    EXPECT_FALSE(Shop().IsAvailable());
    const glm::vec3 before = Position();
    Shop().Show();
    Seconds(1.0);
    EXPECT_EQ(Position(), before);
    EXPECT_EQ(Position(), PlaceOf("ShopButtonOff"));
    Engine::PointerEventData click;  // off screen: a click can only be sent by hand
    // Calling the handler directly skips hit testing, which leaves interactability as the only
    // thing that can stop the click.
    Shop().GetGameObject().GetComponent<Engine::Button>()->OnPointerClick(click);
    EXPECT_EQ(clicks, 0) << "not interactable";
}

TEST_F(ShopButtonTest, FromItsLevelShowSlidesInAndClicksEmit) {
    for (int level : {1, 7}) {
        SCOPED_TRACE(level);
        storage->CurrentLevel.SetValue(level);
        Shop().Show();
        Seconds(1.0);
        EXPECT_NEAR(Position().x, PlaceOf("ShopButtonOn").x, 1e-3f);
        // Clicks add up over both levels, so each pass compares with its own starting count.
        const int before = clicks;
        TapOn(Shop());
        EXPECT_EQ(clicks, before + 1);
        Shop().Hide();
        Seconds(1.0);
        EXPECT_NEAR(Position().x, PlaceOf("ShopButtonOff").x, 1e-3f);
    }
}

TEST_F(ShopButtonTest, NewItemsKeepTheButtonNudgingUntilHidden) {
    storage->CurrentLevel.SetValue(3);
    storage->NewShopItems.SetValue(true);
    Shop().Show();
    Seconds(1.0);  // the slide is done, the idle loop waits
    const float rest = PlaceOf("ShopButtonOn").x;
    float farthest = rest;
    // The nudge goes out and comes back, so the peak is sampled frame by frame: 240 frames are 4
    // seconds at 60 per second.
    for (int f = 0; f < 240; ++f) {
        Frames(1);
        farthest = std::max(farthest, Position().x);
    }
    EXPECT_NEAR(farthest, PlaceOf("ShopButtonIdle").x, 1.0f);
    Shop().Hide();
    Seconds(1.0);
    const float hidden = Position().x;
    Seconds(3.0);
    EXPECT_EQ(Position().x, hidden) << "no idle loop after Hide";
}

}  // namespace
