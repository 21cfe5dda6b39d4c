// The tutorial, the praise, the shop screen, the rate-us panel and the upgrade menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RateScreenUI.h"
#include "game/ui/RewardPraiseConfig.h"
#include "game/ui/RewardPraiseService.h"
#include "game/ui/RewardPraiseUI.h"
#include "game/ui/TutorialUI.h"
#include "game/ui/UIKit.h"
#include "game/ui/UpgradeMenuUI.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

class ScreensTest : public GameUITest::MainCanvasFixture {
protected:
    // Searches only under the given screen, so a button of the same name elsewhere on the canvas
    // can't be picked by mistake. A missing name throws instead of giving the test a null to use.
    Engine::Button& ButtonOn(Engine::Component& screen, const std::string& name) {
        for (auto* b : screen.GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
            if (b->GetGameObject().GetName() == name) return *b;
        }
        throw std::runtime_error("no button " + name);
    }
};

// --- Tutorial --------------------------------------------------------------------------------

TEST_F(ScreensTest, TutorialHideOnAHiddenWidgetDoesNothing) {
    Zorbit::TutorialUI& tutorial = *canvas->Tutorial;
    // The test means something only if the widget starts hidden, so this is fatal.
    ASSERT_FALSE(tutorial.GetGameObject().ActiveSelf());
    tutorial.Hide();
    // Longer than a normal fade-out takes, so a fade started by mistake would have run its course
    // by the check.
    Seconds(1.5);
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
}

TEST_F(ScreensTest, TutorialTracesItsGestureAndFadesInAndOut) {
    Zorbit::TutorialUI& tutorial = *canvas->Tutorial;
    auto& group = *tutorial.GetGameObject().GetComponent<Engine::CanvasGroup>();
    auto& hand = scene->Find("Hand", true)->GetTransform();
    struct Case {
        bool arrows;
        const char* caption;
        float minHeight;  // how far up and down the hand goes, at least
    };
    for (const Case& c :
         {Case{true, "SWIPE TO STEER", 0.0f}, Case{false, "DRAG TO MOVE THE CROWD", 100.0f}}) {
        SCOPED_TRACE(c.caption);
        c.arrows ? tutorial.ShowArrowsTutorial() : tutorial.ShowInfinityTutorial();
        EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
        // Read before a frame has run: Show itself sets the group transparent, so the second case
        // can't inherit the opacity of the first.
        EXPECT_EQ(group.Alpha(), 0.0f);
        EXPECT_EQ(scene->Find("Arrows", true)->ActiveSelf(), c.arrows);
        EXPECT_EQ(scene->Find("Infinity", true)->ActiveSelf(), !c.arrows);
        EXPECT_EQ(scene->Find("Caption", true)->GetComponent<Engine::Text>()->GetText(), c.caption);
        // The bounds start inverted and far outside the canvas, so the first sampled frame sets
        // both. Afterwards hi - lo is the box the hand has covered.
        glm::vec2 lo(1e9f), hi(-1e9f);
        // 200 frames are a little over 3 seconds, enough for the fade-in to finish and for the
        // hand to make its wide sweep.
        for (int f = 0; f < 200; ++f) {
            Frames(1);
            lo = glm::min(lo, glm::vec2(hand.Position()));
            hi = glm::max(hi, glm::vec2(hand.Position()));
        }
        EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
        EXPECT_GT(hi.x - lo.x, 400.0f) << "sweeps across";
        EXPECT_GE(hi.y - lo.y, c.minHeight);
        ASSERT_NE(tutorial.Animation(), nullptr);
        EXPECT_TRUE(tutorial.Animation()->IsPlaying()) << "loops forever";
        tutorial.Hide();
        Seconds(0.5);
        EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf()) << "still fading";
        // 1.1 seconds after Hide in total. The object is switched off only when the fade has
        // ended, and the animation is dropped with it, so the endless loop does not go on behind a
        // hidden widget.
        Seconds(0.6);
        EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
        EXPECT_EQ(tutorial.Animation(), nullptr);
    }
}

// --- Praise ----------------------------------------------------------------------------------

TEST_F(ScreensTest, PraiseStartsInvisibleThenPopsAndFades) {
    auto& text = *canvas->RewardPraise->GetGameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(text.Alpha(), 0.0f);
    // Show moves the text down from here and the pop brings it back up, so this height is both the
    // reference for the start and the expected end.
    const float resting = text.GetTransform().LocalPosition().y;  // where the last pop ended
    canvas->RewardPraise->Show("GREAT!");
    Frames(1);
    EXPECT_EQ(text.GetText(), "GREAT!");
    EXPECT_GT(text.Alpha(), 0.9f);
    const float start = text.GetTransform().LocalPosition().y;
    EXPECT_LT(start, resting - 100.0f) << "each pop starts from its placed position";
    // Stops in the middle of the first pop, so the second Show has a running animation to replace.
    // If it carried on from the current height, the check against `start` would fail.
    Seconds(0.5);
    canvas->RewardPraise->Show("WOW!");  // restarts from the start
    Frames(1);
    EXPECT_GT(text.Alpha(), 0.9f);
    EXPECT_NEAR(text.GetTransform().LocalPosition().y, start, 5.0f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(text.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text.GetTransform().LocalPosition().y, resting);
}

TEST_F(ScreensTest, PraiseServicePicksEveryConfiguredWordAndNothingElse) {
    Zorbit::RewardPraiseConfig config({"ONE", "TWO", "THREE"});
    Zorbit::RewardPraiseService service(config, *canvas);
    auto& text = *canvas->RewardPraise->GetGameObject().GetComponent<Engine::Text>();
    std::set<std::string> seen;
    // If the picks are even and independent, the chance that 60 of them miss one of three words is
    // below one in a billion, so a missing word points to the picking and not to bad luck.
    for (int i = 0; i < 60; ++i) {
        service.ShowPraise();
        seen.insert(text.GetText());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ONE", "TWO", "THREE"}));

    Zorbit::RewardPraiseConfig empty(std::vector<std::string>{});
    Zorbit::RewardPraiseService quiet(empty, *canvas);
    quiet.ShowPraise();
    // The label keeps the last word from the first service. An empty list must neither fail nor
    // clear the text.
    EXPECT_EQ(seen.count(text.GetText()), 1u) << "an empty list shows nothing new";
}

// --- Rate-us ---------------------------------------------------------------------------------

TEST_F(ScreensTest, RateUsAnswersOncePerShowWithTheButtonPressed) {
    Zorbit::RateScreenUI& rate = *canvas->RateUs;
    EXPECT_FALSE(rate.GetGameObject().ActiveSelf());
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case& c : {Case{"Ok", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.button);
        std::vector<bool> answers;
        // The callback writes to a vector local to this pass, and each pass gives Show a new
        // callback, so answers from the two cases can't mix.
        rate.Show([&](bool ok) { answers.push_back(ok); });
        Seconds(0.5);
        TapOn(ButtonOn(rate, c.button));
        Seconds(0.5);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // In the Cancel case this is the other button, so the limit of one answer holds for the
        // panel as a whole and not for each button.
        TapOn(ButtonOn(rate, "Ok"));  // a second answer is not given
        Seconds(0.5);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_FLOAT_EQ(ButtonOn(rate, c.button).GetTransform().LocalScale().x, 1.0f);
        rate.Hide();
        Seconds(0.5);
        EXPECT_FALSE(rate.GetGameObject().ActiveSelf());
    }
}

TEST_F(ScreensTest, RateUsPressesTheButtonBeforeAnsweringAndPopsItsPanel) {
    Zorbit::RateScreenUI& rate = *canvas->RateUs;
    // The dimming background is the first image found under the panel, so the test depends on it
    // staying ahead of the other images in the tree.
    auto& dim = *rate.GetGameObject().GetComponentInChildren<Engine::Image>(true);
    auto& main = scene->Find("Main", true)->GetTransform();
    std::vector<bool> answers;
    rate.Show([&](bool ok) { answers.push_back(ok); });
    // These start values are checked before a frame runs. Show has to set them itself, or the
    // panel would flash at full size before popping in.
    EXPECT_FLOAT_EQ(dim.Alpha(), 0.0f);
    EXPECT_EQ(main.LocalScale(), glm::vec3(0.0f));
    Seconds(0.5);  // fade 0.3 s
    // The background ends at the palette's own alpha, not at 1.
    EXPECT_FLOAT_EQ(dim.Alpha(), Zorbit::UIKit::Palette::kDim.a);
    EXPECT_FLOAT_EQ(main.LocalScale().x, 1.0f);

    // Press of 0.1 s to 0.8, the answer, then 0.1 s back to 1.
    Engine::Button& ok = ButtonOn(rate, "Ok");
    ok.OnClick().Invoke();
    // 3 frames are 0.05 s, half of the press, so the scale is on its way between 1 and 0.8. The
    // next 4 bring it to about 0.117 s, just past the bottom, where the answer is given.
    Frames(3);
    EXPECT_TRUE(answers.empty()) << "no answer while the button goes down";
    EXPECT_LT(ok.GetTransform().LocalScale().x, 1.0f);
    EXPECT_GT(ok.GetTransform().LocalScale().x, 0.8f);
    Frames(4);
    EXPECT_EQ(answers, std::vector<bool>{true});
    Seconds(0.2);
    EXPECT_FLOAT_EQ(ok.GetTransform().LocalScale().x, 1.0f);

    rate.Hide();
    // 0.1 s into closing the panel must still be active, because an inactive object could not show
    // the shrinking and the fade. It is switched off when they are done.
    Frames(6);
    EXPECT_TRUE(rate.GetGameObject().ActiveSelf());
    EXPECT_LT(main.LocalScale().x, 1.0f);
    EXPECT_GT(dim.Alpha(), 0.0f);
    Seconds(0.3);
    EXPECT_FALSE(rate.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(dim.Alpha(), 0.0f);
}

// --- Upgrade menu ----------------------------------------------------------------------------

TEST_F(ScreensTest, UpgradeMenuStaysHiddenWhileNothingIsOffered) {
    Zorbit::UpgradeMenuUI& menu = *canvas->UpgradeMenu;
    menu.Show();
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
    // Show has left the menu inactive, so it is forced on here. Otherwise Hide would pass without
    // doing anything.
    menu.GetGameObject().SetActive(true);
    menu.Hide();
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
}

}  // namespace
