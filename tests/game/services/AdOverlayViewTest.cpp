// The advert overlay as the player sees it, on the real local kit: the panel while an advert is
// up, its countdown, a close button that only works when the kit allows it, and the banner strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "game/services/AdOverlayView.h"
#include "platform/publisher/PublisherKit.h"
#include "tests/engine/core/Journal.h"

namespace {

using Platform::AdOverlayKind;

// Runs the overlay on a real kit in a headless scene, with nothing faked but the pointer. A test
// calls the kit, runs at least one frame so that the overlay can follow, then finds its parts by
// object name and reads their text, state and rectangle. Taps go the other way: the scripted
// pointer feeds the input system, the event system passes the press to the close button, and the
// kit's close handlers write to `events`. Tests compare that whole list, so a missing, extra or
// misplaced callback fails.
class AdOverlayViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        kit = std::make_unique<Platform::PublisherKit>();
        kit->AttachToFrame();
        kit->OnInterstitialClosed.Add(
            [this](const Platform::AdInfo&) { events.push_back("closed"); });
        kit->OnRewarded.Add([this](const Platform::AdReward&, const Platform::AdInfo&) {
            events.push_back("rewarded");
        });
        kit->OnRewardedClosed.Add(
            [this](const Platform::AdInfo&) { events.push_back("rewardedClosed"); });
        scene = std::make_unique<Engine::Scene>();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
        scene->CreateGameObject("EventSystem")
            .AddComponent<Engine::EventSystem>()
            .SetInputSystem(input.get());
        // The overlay is built on the kit by reference, so the kit must exist first and outlive
        // the scene.
        view = &Zorbit::BuildAdOverlay(*scene, *kit);
        // One frame lets the new overlay settle before a test looks at it.
        Frames(1);
    }
    void TearDown() override {
        // The scene goes first: its event system was given a raw pointer to the input system, and
        // its overlay was built on the kit.
        scene.reset();
        input.reset();
        kit.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }

    void Frames(int n) { Engine::HeadlessLoop::RunFrames(*scene, n); }
    void Seconds(double s) { Engine::HeadlessLoop::RunSeconds(*scene, s); }
    // The flag lets the search find inactive objects too, which the tests for a hidden panel or
    // banner need. The name must exist, since the result is dereferenced without a check.
    Engine::GameObject& Part(const char* name) { return *scene->Find(name, true); }
    std::string TextOf(const char* name) {
        return Part(name).GetComponent<Engine::Text>()->GetText();
    }
    Engine::Button& Close() { return *Part("Close").GetComponentInChildren<Engine::Button>(true); }
    glm::vec2 CenterOf(Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }
    // Taps the middle of the button whether or not it is interactable, waits up to 60 frames for
    // the scripted tap to finish, then runs one more frame so that the overlay shows the result.
    void TapClose() {
        pointer.Tap(CenterOf(Close().GetGameObject()));
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return pointer.IsIdle(); }, 60);
        Frames(1);
    }
    bool PanelUp() { return Part("Advert").ActiveInHierarchy(); }

    std::unique_ptr<Platform::PublisherKit> kit;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::ScriptedPointer pointer;
    Zorbit::AdOverlayView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdOverlayViewTest, NothingShowsWhileNoAdvertIsUp) {
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(Part("Banner").ActiveInHierarchy());
    // The middle of the 720 by 1280 screen; a null hit means that no hidden part of the overlay
    // catches touches there.
    EXPECT_EQ(Engine::UIRaycaster::RaycastTop(*scene, {360, 640}), nullptr)
        << "the game's touches pass";
}

TEST_F(AdOverlayViewTest, AnInterstitialCanOnlyBeClosedAfterItsCountdown) {
    kit->ShowInterstitial("is-at-fail");
    Frames(1);
    ASSERT_TRUE(PanelUp());
    EXPECT_EQ(TextOf("Title"), "AD");
    EXPECT_EQ(TextOf("Placement"), "is-at-fail");
    EXPECT_EQ(TextOf("Countdown"), "Close in 3");
    EXPECT_FALSE(Close().IsInteractable());
    EXPECT_NE(Engine::UIRaycaster::RaycastTop(*scene, {360, 200}), nullptr)
        << "the panel takes every touch";

    TapClose();
    EXPECT_EQ(kit->Overlay().kind, AdOverlayKind::Interstitial) << "too early: nothing happens";
    EXPECT_TRUE(events.empty());

    // The early tap has used a few frames as well, so a little under 1.5 of the 3 seconds is left,
    // which rounds up to 2.
    Seconds(1.5);
    EXPECT_EQ(TextOf("Countdown"), "Close in 2");
    EXPECT_FALSE(Close().IsInteractable());
    Seconds(1.5);
    EXPECT_TRUE(Close().IsInteractable());
    EXPECT_EQ(TextOf("Countdown"), "");

    TapClose();
    // One entry also proves that the refused tap left no close behind.
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(PanelUp());
}

TEST_F(AdOverlayViewTest, ARewardedAdvertClosesAnyTimeAndEarnsAfterItsCountdown) {
    kit->ShowRewardedVideo("LevelMultiReward");
    Frames(1);
    ASSERT_TRUE(PanelUp());
    EXPECT_EQ(TextOf("Title"), "AD");
    EXPECT_EQ(TextOf("Placement"), "LevelMultiReward");
    EXPECT_EQ(TextOf("Countdown"), "Reward in 5");
    EXPECT_TRUE(Close().IsInteractable()) << "a viewer may give up";
    // The countdown starts at 5 seconds and one frame has already run, so this takes it to its
    // end.
    Seconds(5.0);
    EXPECT_EQ(TextOf("Countdown"), "Reward earned");
    TapClose();
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "rewardedClosed"}));
    EXPECT_FALSE(PanelUp());

    // The second view is closed after 30 frames, well inside its countdown, so the reward entry
    // must be missing. Clearing the list keeps the first view's entries out of the comparison.
    events.clear();
    kit->ShowRewardedVideo("BuyHead");
    Frames(30);
    TapClose();
    EXPECT_EQ(events, std::vector<std::string>{"rewardedClosed"}) << "aborted";
}

TEST_F(AdOverlayViewTest, TheBannerStripFollowsTheKitsBanner) {
    kit->ShowBanner();
    kit->LoadBanner(Platform::BannerSize::Standard, Platform::BannerPosition::Bottom);
    EXPECT_FALSE(Part("Banner").ActiveInHierarchy()) << "not loaded yet";
    Frames(1);
    ASSERT_TRUE(Part("Banner").ActiveInHierarchy());
    const Engine::Rect strip = Part("Banner").GetComponent<Engine::RectTransform>()->ScreenRect();
    // Screen y grows upwards, so 0 is the bottom edge; 720 is the width given to the input system
    // in SetUp.
    EXPECT_FLOAT_EQ(strip.YMin(), 0.0f) << "at the bottom edge";
    EXPECT_FLOAT_EQ(strip.size.x, 720.0f) << "across the screen";
    kit->HideBanner();
    Frames(1);
    EXPECT_FALSE(Part("Banner").ActiveInHierarchy());
}

TEST(AdOverlayCountdown, TextsByKindAndTimeLeft) {
    struct Case {
        bool rewarded;
        float left;
        bool earned;
        const char* text;
    };
    // Seconds are rounded up: 2.01 reads as 3 and 0.001 still reads as 1, so a running countdown
    // does not show 0. At 0 the interstitial text is empty, while an earned reward has its own
    // text.
    for (const Case& c :
         {Case{false, 3.0f, false, "Close in 3"}, Case{false, 2.01f, false, "Close in 3"},
          Case{false, 0.001f, false, "Close in 1"}, Case{false, 0.0f, false, ""},
          Case{true, 4.5f, false, "Reward in 5"}, Case{true, 0.0f, true, "Reward earned"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Zorbit::AdOverlayView::CountdownText(c.rewarded, c.left, c.earned), c.text);
    }
}

}  // namespace
