/*
 * Checks the settings panel and the button that opens it against the stored settings. Presses go
 * through the real pointer path and must end up in `storage`, while values written to `storage`
 * must move the sliders and the toggle, so the store is the common point of both directions. The
 * panel must be injected before its first showing, because it binds its widgets shortly after
 * that. Closing is animated: input is refused at once, but the panel stays active and its callback
 * waits until the animation ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/ToggleUI.h"
#include "game/ui/UIKit.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class SettingsTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Inject(*canvas->Settings);
        GetSettings().Show([this] { ++closed; });
        // The content grows from scale 0, so rectangles read or pressed any earlier would not be
        // at their final place.
        Seconds(1.0);  // the pop-in plays out
    }
    Zorbit::SettingsUI& GetSettings() { return *canvas->Settings; }
    template <class T>
    T& Find(const char* name) {
        return *scene->Find(name)->GetComponent<T>();
    }
    Engine::RectTransform& Rect(Engine::Component& c) {
        return *c.GetGameObject().GetComponent<Engine::RectTransform>();
    }
    // A press at the fraction `f` along the slider's track (outside 0..1 misses the track).
    void PressSlider(Zorbit::SliderUI& slider, float f) {
        // The fraction is measured on the track as it lies on screen: on a track 200 wide, 0.25 is
        // 50 from its left edge.
        const Engine::Rect track = Rect(slider).ScreenRect();
        pointer.Tap({track.XMin() + track.size.x * f, track.Center().y});
        Play();
    }
    // Sound and Scream hold the same kind of slider, so each is reached through its named row and
    // not by type alone.
    Zorbit::SliderUI& Sound() {
        return *scene->Find("Sound")->GetComponentInChildren<Zorbit::SliderUI>();
    }
    Zorbit::SliderUI& Scream() {
        return *scene->Find("Scream")->GetComponentInChildren<Zorbit::SliderUI>();
    }
    Zorbit::ToggleUI& Haptic() {
        return *scene->Find("Haptic")->GetComponentInChildren<Zorbit::ToggleUI>();
    }
    Engine::Button& Close() {
        // Takes the first button under the panel, so another button placed ahead of the close
        // button would be pressed instead.
        return *GetSettings().GetGameObject().GetComponentInChildren<Engine::Button>();
    }

    int closed = 0;
};

TEST_F(SettingsTest, SliderPressWritesTheStoredLevelClampedToTheTrack) {
    struct Case {
        float at;
        float level;
    };
    // The slider's hit area is its track, so these presses stay on it; beyond the ends is
    // the next test.
    for (const Case& c :
         {Case{0.5f, 0.5f}, Case{0.25f, 0.25f}, Case{0.001f, 0.0f}, Case{0.999f, 1.0f}}) {
        SCOPED_TRACE(c.at);
        PressSlider(Sound(), c.at);
        EXPECT_NEAR(storage->SoundLevel.Value(), c.level, 0.01f);
    }
    // 1 is the level the scream setting starts with, so a press on the wrong slider would show
    // here.
    EXPECT_FLOAT_EQ(storage->ScreamLevel.Value(), 1.0f) << "the other slider is untouched";
    PressSlider(Scream(), 0.75f);
    EXPECT_NEAR(storage->ScreamLevel.Value(), 0.75f, 0.01f);
}

TEST_F(SettingsTest, DraggingPastTheTrackEndsGivesZeroAndOne) {
    const Engine::Rect track = Rect(Sound()).ScreenRect();
    const float y = track.Center().y;
    // The press starts on the track and is not released at the first check, so both ends are
    // reached in one drag. The slider must keep following the pointer 200 beyond its edge and hold
    // the level at 0 or 1.
    pointer.Press(track.Center()).DragTo({track.XMin() - 200.0f, y}, 6);
    Play();
    EXPECT_FLOAT_EQ(storage->SoundLevel.Value(), 0.0f);
    pointer.DragTo({track.XMax() + 200.0f, y}, 6).Release();
    Play();
    EXPECT_FLOAT_EQ(storage->SoundLevel.Value(), 1.0f);
}

TEST_F(SettingsTest, KnobFollowsTheStoredLevelInsideTheTrack) {
    Zorbit::SliderUI& slider = Sound();
    // The track's children: the bar, then the knob.
    Engine::RectTransform& knob =
        *slider.GetTransform().GetChild(1).GetGameObject().GetComponent<Engine::RectTransform>();
    const Engine::Rect track = Rect(slider).ScreenRect();
    storage->SoundLevel.SetValue(0.0f);
    // At 0 the left edges meet and at 1 the right edges do, so the knob's centre travels the
    // track's width less the knob's own. With a track of 200 and a knob of 40 it would go from 20
    // to 180. No frame runs in between, so the knob has to move as soon as the value is set.
    EXPECT_NEAR(knob.ScreenRect().XMin(), track.XMin(), 0.01f);
    storage->SoundLevel.SetValue(1.0f);
    EXPECT_NEAR(knob.ScreenRect().XMax(), track.XMax(), 0.01f);
    storage->SoundLevel.SetValue(0.5f);
    EXPECT_NEAR(knob.ScreenRect().Center().x, track.Center().x, 0.01f);
}

TEST_F(SettingsTest, ToggleClickFlipsTheStoredHapticAndFollowsItBack) {
    ASSERT_TRUE(storage->Haptic.Value());
    TapOn(Haptic());
    EXPECT_FALSE(storage->Haptic.Value());
    EXPECT_FALSE(Haptic().Value());
    TapOn(Haptic());
    EXPECT_TRUE(storage->Haptic.Value());
    // Written to the store without a click, to show that the toggle listens to the stored value
    // and does not keep one of its own.
    storage->Haptic.SetValue(false);  // changed elsewhere
    EXPECT_FALSE(Haptic().Value());
    // The value flips at once but the knob slides, so its position is compared only after the
    // slide has ended.
    Seconds(0.5);
    const glm::vec3 off = Find<Engine::RectTransform>("Off").GetTransform().LocalPosition();
    const glm::vec3 knob = Find<Engine::RectTransform>("Knob").GetTransform().LocalPosition();
    EXPECT_NEAR(knob.x, off.x, 1e-3f);
}

TEST_F(SettingsTest, CloseHidesThePanelAndCallsBackOnceEvenWhenPressedTwice) {
    // Taken while the panel is at rest. The second tap comes two frames after the first, when the
    // panel is closing and its button may already be moving.
    const glm::vec2 close = CenterOf(Close());
    pointer.Tap(close).Wait(2).Tap(close);
    Play();
    Seconds(1.0);
    EXPECT_FALSE(GetSettings().GetGameObject().ActiveSelf());
    EXPECT_EQ(closed, 1);
    // Hiding a hidden panel must not replay the close, which would run the callback a second time.
    GetSettings().Hide();  // hidden already
    Seconds(1.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsTest, HidingMakesThePanelNonInteractableAtOnce) {
    EXPECT_TRUE(GetSettings().IsInteractable());
    GetSettings().Hide();
    EXPECT_FALSE(GetSettings().IsInteractable());
    EXPECT_TRUE(GetSettings().GetGameObject().ActiveSelf()) << "still closing";
    EXPECT_EQ(closed, 0);
    Seconds(1.0);
    EXPECT_EQ(closed, 1);
    GetSettings().Show([this] { closed += 10; });
    EXPECT_TRUE(GetSettings().IsInteractable());
    GetSettings().Hide();
    Seconds(1.0);
    // 1 from the first callback and 10 from the second. Had the first one run again with the
    // second, the sum would be 12.
    EXPECT_EQ(closed, 11) << "each Show's own callback runs once";
}

// Kept apart from SettingsTest, whose SetUp opens the settings panel, which these tests don't want
// on screen.
class SettingsButtonTest : public GameUITest::MainCanvasFixture {};

TEST_F(SettingsButtonTest, ClicksOnlyWhileShown) {
    Zorbit::SettingsButtonUI& button = *canvas->SettingsButton;
    int clicks = 0;
    auto sub = button.Clicked().Subscribe([&] { ++clicks; });
    const auto& rect = *button.GetGameObject().GetComponent<Engine::RectTransform>();
    EXPECT_LT(rect.ScreenRect().XMax(), 0.0f) << "waits off screen";
    button.Show();
    Seconds(1.0);
    EXPECT_GT(rect.ScreenRect().XMin(), 0.0f);
    TapOn(button);
    EXPECT_EQ(clicks, 1);
    button.Hide();
    // Read right after Hide, before the button has begun to slide away, so the tap does land on it
    // and is refused for its state and not for missing it.
    const glm::vec2 where = CenterOf(button);
    pointer.Tap(where);  // at once: still on screen, but no longer interactable
    Play();
    EXPECT_EQ(clicks, 1);
    // The handler refers to the local `clicks`, so the subscription is ended before that local
    // goes away.
    sub->Dispose();
}

// The panel of the main canvas, before anything was shown.
class SettingsPanelStartTest : public GameUITest::MainCanvasFixture {};

TEST_F(SettingsPanelStartTest, BindsTheStoredSettingsOneFrameAfterItsFirstShowing) {
    Zorbit::SettingsUI& settings = *canvas->Settings;
    auto& sound = *scene->Find("Sound", true)->GetComponentInChildren<Zorbit::SliderUI>(true);
    auto& haptic = *scene->Find("Haptic", true)->GetComponentInChildren<Zorbit::ToggleUI>(true);
    auto& knob = scene->Find("Knob", true)->GetTransform();
    storage->SoundLevel.SetValue(0.4f);
    storage->Haptic.SetValue(true);
    Inject(settings);
    // These frames show that injection alone binds nothing: the sound slider stays at 0 although
    // 0.4 is stored.
    Frames(3);
    EXPECT_FLOAT_EQ(sound.Value(), 0.0f) << "a panel never shown has not started";
    settings.Show([] {});
    Frames(1);  // starts in this frame
    EXPECT_FLOAT_EQ(sound.Value(), 0.0f);
    // The first frame after Show starts the panel and the second one binds it. A test that reads
    // the widgets any sooner sees their unbound values.
    Frames(1);
    EXPECT_FLOAT_EQ(sound.Value(), 0.4f);
    EXPECT_TRUE(haptic.Value());
    const glm::vec3 on = scene->Find("On", true)->GetTransform().LocalPosition();
    // The comparison is exact and comes straight after binding, so a knob still sliding towards
    // the mark would fail it.
    EXPECT_EQ(knob.LocalPosition(), on) << "the knob is placed at the stored value at once";
}

TEST_F(SettingsPanelStartTest, ThePanelPopsInWhileTheBackgroundFadesFromTransparent) {
    Zorbit::SettingsUI& settings = *canvas->Settings;
    Inject(settings);
    auto& dim = *settings.GetGameObject().GetComponentInChildren<Engine::Image>(true);
    auto& content = scene->Find("Content", true)->GetTransform();
    EXPECT_FLOAT_EQ(dim.Alpha(), 0.0f);
    settings.Show([] {});
    EXPECT_EQ(content.LocalScale(), glm::vec3(0.0f));
    // 8 frames are about 0.13 s, early enough to catch both the fade and the growth on their way.
    Frames(8);
    EXPECT_GT(dim.Alpha(), 0.0f);
    EXPECT_LT(dim.Alpha(), Zorbit::UIKit::Palette::kDim.a);
    EXPECT_LT(content.LocalScale().x, 0.5f) << "in-cubic: slow at first";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(dim.Alpha(), Zorbit::UIKit::Palette::kDim.a);
    EXPECT_NEAR(content.LocalScale().x, 1.0f, 1e-4f) << "the punch settles back on 1";
}

}  // namespace
