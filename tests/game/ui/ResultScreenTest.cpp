/*
 * Shows the result screen for won and lost levels and checks what it displays, what it adds to the
 * stored money and how often it calls back. A test fills `record`, which the screen reads through
 * a function passed to Setup, lets the show sequence play out, then presses buttons and answers
 * for the advert network through `kit`. Thanks pays the plain reward, Restart pays nothing, and
 * the advert button pays the reward times the spinner's multiplier once the coins have landed.
 * Repeated presses and late advert answers must change nothing, so tests compare both the balance,
 * which starts at 100, and `callbacks`. The kit is installed before the advert service is built
 * and is swapped back only after that service is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/levelend/LevelResultOption.h"
#include "game/services/AdService.h"
#include "game/services/AdServiceConfig.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/ui/CoinsParticlesUI.h"
#include "game/ui/HeadProgressUI.h"
#include "game/ui/ResultScreenMoneyLabelUI.h"
#include "game/ui/ResultScreenRestartButtonUI.h"
#include "game/ui/ResultScreenRewardButtonUI.h"
#include "game/ui/ResultScreenThanksButtonUI.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/SpinnerLineCellContainerUI.h"
#include "game/ui/SpinnerLineCellUI.h"
#include "game/ui/SpinnerLinePointerUI.h"
#include "game/ui/SpinnerLineUI.h"
#include "tests/game/services/RecordingKit.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

using Zorbit::LevelResultOption;
using Data = Zorbit::LevelResultStatsService::Data;
using Stats = Zorbit::HeadGroupsRepository::ProgressionStats;

// The result screen as the canvas builder makes it, on an advert service whose kit the test
// answers for (reward, abort), with a head to make progress towards.
class ResultScreenTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Zorbit::ConsoleDebugService::IsAdEnable = true;
        _previousKit = Zorbit::DVR::SetKit(&kit);
        ad = std::make_unique<Zorbit::AdService>(adConfig, dvr, *storage);
        // The screen gets a function, not a value, so a test that changes `record` after showing
        // changes what the next read returns.
        Screen().Setup([this] { return record; }, ad.get(), *wallet);
        // Every balance expected below is counted from this 100.
        storage->Money.SetValue(100);
    }
    void TearDown() override {
        // The screen was handed the raw `ad.get()`, so the scene holding it is destroyed before
        // the service it points to.
        scene.reset();
        ad.reset();
        // `kit` is a member of this fixture and dies with it, so the pointer kept by DVR has to be
        // replaced before then.
        Zorbit::DVR::SetKit(_previousKit);
        MainCanvasFixture::TearDown();
    }

    Zorbit::ResultScreenUI& Screen() { return *canvas->Result; }
    const Zorbit::ResultScreenUI::Parts& Parts() { return Screen().GetParts(); }
    Zorbit::SpinnerLinePointerUI::Model& Pointer() {
        return Parts().spinnerLine->Pointer()->GetModel();
    }
    // Percents are fractions from 0 to 1. The stats hold the address of the fixture's `head`, so
    // they must not outlive the test. A default Stats, with no template set, is how the tests say
    // there is no head left to progress towards.
    Stats Progress(float previous, float current) {
        Stats stats;
        stats.HeadData.HeadTemplate = &head;
        stats.PreviousPercent = previous;
        stats.CurrentPercent = current;
        return stats;
    }
    // `record` is filled before Show because the screen reads it through the function given to
    // Setup. The default `stats` means no head progress.
    void ShowFor(LevelResultOption result, int reward, Stats stats = {}) {
        record = Data{result, reward, stats};
        Screen().Show([this] { ++callbacks; });
        Seconds(3.0);  // the show sequence plays out
    }
    void Tap(const Engine::Component& widget) { TapOn(widget); }
    // Coins of the flight now under the coins' widget.
    int CoinsFlying() {
        // Counts the children of the particle widget, so the number falls to 0 once the landed
        // coins are removed.
        return static_cast<int>(Parts().coinParticles->GetTransform().ChildCount());
    }
    bool Shown(const Engine::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The screen's object called `name` (other screens reuse names).
    Engine::GameObject& Named(const std::string& name) {
        // The first match in the tree wins. A missing name throws, which fails the test with a
        // message that says which object was looked for.
        for (Engine::RectTransform* t :
             Screen().GetGameObject().GetComponentsInChildren<Engine::RectTransform>(true)) {
            if (t->GetGameObject().GetName() == name) return t->GetGameObject();
        }
        throw std::logic_error("the result screen has no " + name);
    }

    ServicesTest::RecordingKit kit;
    Zorbit::AdServiceConfig adConfig;
    Zorbit::DVRWrapper dvr;
    // Held by pointer so that TearDown can destroy it at a chosen moment, between the scene and
    // the kit.
    std::unique_ptr<Zorbit::AdService> ad;
    Zorbit::HeadTemplate head{7, Engine::Template("Head", [](Engine::GameObject&) {})};
    // What the screen reads as the level's result. Changing it while the screen is up does not
    // alter the copy already shown.
    Data record;
    int callbacks = 0;

private:
    Platform::IPublisherKit* _previousKit = nullptr;
};

TEST_F(ResultScreenTest, EachOutcomeShowsItsOwnWayOn) {
    struct Case {
        const char* name;
        LevelResultOption result;
        int reward;
        bool validProgress;
        bool progress, label, spinner, rewardButton, thanks, restart;
        const char* title;
    };
    // With a reward of 0 the label and the advert button go, while the spinner and Thanks stay.
    // Both losing cases carry valid progress and still expect it hidden, which shows that the
    // outcome decides and not just the stats.
    for (const Case& c : {
             Case{"won", LevelResultOption::Complete, 75, true, true, true, true, true, true, false,
                  "LEVEL COMPLETE"},
             Case{"won, reward 0", LevelResultOption::Complete, 0, true, true, false, true, false,
                  true, false, "LEVEL COMPLETE"},
             Case{"won, every head opened", LevelResultOption::Complete, 75, false, false, true,
                  true, true, true, false, "LEVEL COMPLETE"},
             Case{"lost on the track", LevelResultOption::FailTrack, 0, true, false, false, false,
                  false, false, true, "LEVEL FAILED"},
             Case{"lost the fight", LevelResultOption::FailFight, 0, true, false, false, false,
                  false, false, true, "LEVEL FAILED"},
         }) {
        SCOPED_TRACE(c.name);
        ShowFor(c.result, c.reward, c.validProgress ? Progress(0.2f, 0.4f) : Stats{});
        EXPECT_TRUE(Screen().GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown(Parts().headProgress), c.progress);
        EXPECT_EQ(Shown(Parts().rewardLabel), c.label);
        EXPECT_EQ(Shown(Parts().spinnerLine), c.spinner);
        EXPECT_EQ(Shown(Parts().rewardButton), c.rewardButton);
        EXPECT_EQ(Shown(Parts().thanksButton), c.thanks);
        EXPECT_EQ(Shown(Parts().restartButton), c.restart);
        EXPECT_EQ(Named("Title").GetComponent<Engine::Text>()->GetText(), c.title);
        // The next case has to start from a hidden screen, or widgets left on by this one could
        // satisfy it.
        Screen().Hide();
    }
}

// Paying nothing is still a way out: the balance stays at 100, but the screen hides and the
// callback runs.
TEST_F(ResultScreenTest, ThanksOnAZeroRewardLeavesAndAddsNothing) {
    ShowFor(LevelResultOption::Complete, 0, Progress(0.0f, 0.5f));
    Tap(*Parts().thanksButton);
    EXPECT_EQ(storage->Money.Value(), 100);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
}

TEST_F(ResultScreenTest, ThanksPaysTheRewardReadAgainAtThePressOnce) {
    ShowFor(LevelResultOption::Complete, 40);
    // The press reads the reward afresh, so the balance becomes 100 + 60 = 160 although 40 was
    // displayed.
    record.LevelReward = 60;
    // The point is taken before the first tap, so the second one lands on the same spot whatever
    // the screen has done in between.
    const glm::vec2 at = CenterOf(*Parts().thanksButton);
    pointer.Tap(at).Wait(1).Tap(at);
    Play();
    EXPECT_EQ(storage->Money.Value(), 160);
    EXPECT_EQ(Screen().ShownData().LevelReward, 40) << "the shown copy stays";
    EXPECT_EQ(callbacks, 1);
}

// The level carries a reward of 40, yet the balance stays at 100. The count equals the round
// number although the button fires twice per round, so the guard against a second press must be
// reset by each Show.
TEST_F(ResultScreenTest, RestartPaysNothingAndEachShowingCallsBackOnce) {
    for (int round = 1; round <= 3; ++round) {
        ShowFor(LevelResultOption::FailTrack, 40);
        Engine::Button& restart = *Named("Restart").GetComponent<Engine::Button>();
        // Invoking the click directly bypasses hit testing, so the second press reaches the
        // handler even though the first has already left the screen.
        restart.OnClick().Invoke();
        restart.OnClick().Invoke();
        EXPECT_EQ(storage->Money.Value(), 100);
        EXPECT_EQ(callbacks, round);
    }
}

TEST_F(ResultScreenTest, HeadProgressDissolvesInAndOpensWithAPunchAndStars) {
    struct Case {
        float previous, current;
        const char* text;
        float dissolve;
        bool stars;
    };
    // The dissolve factor is what remains of the progress, 1 - current: at 1/3 the text is 33% and
    // the factor 2/3, and 2/3 rounds up to 67%. Reaching 1 replaces the percentage with the new
    // head text and is the one case that throws stars.
    for (const Case& c : {Case{0.0f, 1.0f / 3.0f, "33%", 2.0f / 3.0f, false},
                          Case{1.0f / 3.0f, 2.0f / 3.0f, "67%", 1.0f / 3.0f, false},
                          Case{2.0f / 3.0f, 1.0f, "NEW HEAD!", 0.0f, true}}) {
        SCOPED_TRACE(c.text);
        record = Data{LevelResultOption::Complete, 30, Progress(c.previous, c.current)};
        // ShowFor is not used here because its 3 seconds would run past the flight of the stars
        // that are counted below.
        Screen().Show([] {});
        Engine::GameObject& stars = Named("Stars");
        // The durations come from the widget itself, so the wait below follows any change to its
        // timing.
        const auto& timing = Parts().headProgress->GetTiming();
        // Past the progress and the punch, before the stars land.
        Seconds(0.45 + timing.progressDuration + timing.punchDuration + 0.1);
        const int starCount = stars.GetTransform().ChildCount();
        // The number of stars is not fixed, so a range is checked.
        if (c.stars) {
            EXPECT_GE(starCount, 8);
            EXPECT_LE(starCount, 11);
        } else {
            EXPECT_EQ(starCount, 0);
        }
        EXPECT_EQ(Named("Percent").GetComponent<Engine::Text>()->GetText(), c.text);
        EXPECT_NEAR(Named("Icon").GetComponent<Engine::Image>()->DissolveFactor(), c.dissolve,
                    1e-4);
        Seconds(2.0);
        EXPECT_EQ(stars.GetTransform().ChildCount(), 0) << "every star is gone after its flight";
        Screen().Hide();
    }
}

TEST_F(ResultScreenTest, AHiddenHeadProgressPlaysNothing) {
    Zorbit::HeadProgressUI& progress = *Parts().headProgress;
    struct Case {
        bool complete;
        Stats stats;
        float duration;
    };
    const float progressDuration = progress.GetTiming().progressDuration;
    // Progress from 0.1 to 0.5 opens no head, so the animation lasts just the progress time, with
    // no punch added. Without a head, or after a lost level, Play still returns an animation that
    // can be asked for its length, and that length is 0.
    for (const Case& c : {Case{true, Progress(0.1f, 0.5f), progressDuration},
                          Case{true, Stats{}, 0.0f}, Case{false, Progress(0.1f, 0.5f), 0.0f}}) {
        progress.Show(c.complete, c.stats);
        EXPECT_FLOAT_EQ(progress.Play()->FullDuration(), c.duration);
    }
}

TEST_F(ResultScreenTest, CoinCountsFollowTheFullReward) {
    // The pairs fit one coin per 10 of reward, held between 5 and 30: 120 gives 12, 30 would give
    // 3 and is raised to 5, and 310 would give 31 and is cut to 30.
    for (auto [full, coins] : {std::pair{30, 5}, {120, 12}, {1000, 30}, {0, 5}, {310, 30}}) {
        EXPECT_EQ(Zorbit::ResultScreenUI::CoinsCountFor(full), coins) << full;
    }
}

TEST_F(ResultScreenTest, TheAdvertPaysTheMultipliedRewardOnceAfterTheCoinsLandEvenIfOthersPress) {
    // A speed of 0 keeps the pointer where it starts, which makes the multiplier known in advance.
    // Both values are set before the screen is shown, since showing sets the pointer going.
    Pointer().SetSpeed(0.0f);
    Pointer().SetInitValue(0.5f);  // the middle cell, 5x
    ShowFor(LevelResultOption::Complete, 24);
    Tap(*Parts().rewardButton);
    // Take hands over the recorded calls and empties the list, so the Take at the end of the test
    // sees only what came later. The assertion is fatal because the rest means nothing without an
    // advert request.
    ASSERT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo LevelMultiReward"});
    EXPECT_EQ(Parts().spinnerLine->Multiplicator().Value(), 5);
    kit.EarnReward();
    Frames(2);
    // The full reward is 24 * 5 = 120, which makes 12 coins.
    EXPECT_EQ(CoinsFlying(), 12);
    EXPECT_EQ(storage->Money.Value(), 100) << "nothing is paid before the coins land";
    // Other ways out while the coins fly: neither pays nor hides.
    Tap(*Parts().thanksButton);
    // Restart is hidden after a win, so a tap could not reach it. Invoking its event tests the
    // handler itself.
    Parts().restartButton->Clicked().Invoke();
    Parts().rewardButton->Clicked().Invoke();
    // The reward was already earned, so this close must not be taken for an aborted advert.
    kit.CloseRewarded();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(storage->Money.Value(), 100);
    Seconds(3.0);
    EXPECT_EQ(storage->Money.Value(), 100 + 120);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
    EXPECT_EQ(CoinsFlying(), 0);
    EXPECT_EQ(kit.Take(), std::vector<std::string>{}) << "no second advert was asked for";
}

TEST_F(ResultScreenTest, HidingWhileTheCoinsFlyPaysThemAtOnce) {
    ShowFor(LevelResultOption::Complete, 50);
    Tap(*Parts().rewardButton);
    // The pointer was moving until the tap, so the multiplier can't be written down beforehand. It
    // is read after the tap has stopped the spinner.
    const int full = 50 * Parts().spinnerLine->Multiplicator().Value();
    kit.EarnReward();
    Frames(3);
    // Once the advert is earned the money is owed. Hiding cuts the flight short, so it pays the
    // full sum and calls back at once, and the 3 seconds that follow must not pay it again.
    Screen().Hide();
    EXPECT_EQ(storage->Money.Value(), 100 + full);
    EXPECT_EQ(callbacks, 1);
    Seconds(3.0);
    EXPECT_EQ(storage->Money.Value(), 100 + full);
}

TEST_F(ResultScreenTest, AnAdvertAnswerAfterTheScreenWasLeftDoesNothing) {
    ShowFor(LevelResultOption::Complete, 50);
    Tap(*Parts().rewardButton);
    // Thanks pays the plain 50 and leaves, giving 150. The earned reward that arrives afterwards
    // belongs to a showing that is over, so it starts no coins and adds no multiplied sum.
    Tap(*Parts().thanksButton);  // the advert has not answered yet
    kit.EarnReward();
    kit.CloseRewarded();
    Seconds(3.0);
    EXPECT_EQ(storage->Money.Value(), 150);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(CoinsFlying(), 0);
}

TEST_F(ResultScreenTest, AnAbortedAdvertRestartsThePointerFromItsStart) {
    Pointer().SetInitValue(0.1f);
    Pointer().SetSpeed(0.3f);
    Pointer().SetMoveForward(true);
    ShowFor(LevelResultOption::Complete, 20);
    Tap(*Parts().rewardButton);
    const float stopped = Pointer().RawValue();
    Frames(10);
    EXPECT_FLOAT_EQ(Pointer().RawValue(), stopped) << "the pointer waits on its cell";
    Zorbit::SpinnerLineCellContainerUI& cells = *Parts().spinnerLine->CellContainer();
    // The factor where the pointer stopped picks the cell, and that same cell must be the
    // highlighted one.
    EXPECT_TRUE(cells.GetCell(Pointer().Factor().Value())->IsHighlighted());

    kit.CloseRewarded();  // closed before the reward was earned
    Frames(1);
    // The pointer goes back to 0.1 and then makes one frame's step of 0.3 / 60 = 0.005, so 0.105
    // is expected and not a step on from where it had stopped.
    EXPECT_NEAR(Pointer().RawValue(), 0.1f + 0.3f / 60.0f, 1e-5);
    EXPECT_TRUE(Pointer().IsMovingForward());
    for (const Zorbit::SpinnerLineCellUI* cell : cells.Cells()) EXPECT_FALSE(cell->IsHighlighted());
    EXPECT_EQ(storage->Money.Value(), 100);
    EXPECT_EQ(callbacks, 0);

    Tap(*Parts().thanksButton);  // the buttons stay
    EXPECT_EQ(storage->Money.Value(), 120);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ResultScreenTest, WithoutAnAdvertTheSpinnerStaysStoppedAndAsksAgain) {
    // With no advert on offer the tap stops the pointer but sends no request. The single Take at
    // the end covers both taps, so exactly one recorded call proves the first tap asked for
    // nothing.
    kit.ReportRewardedAvailability(false);
    ShowFor(LevelResultOption::Complete, 20);
    Tap(*Parts().rewardButton);
    const float stopped = Pointer().RawValue();
    Frames(10);
    EXPECT_FLOAT_EQ(Pointer().RawValue(), stopped);
    kit.ReportRewardedAvailability(true);
    Tap(*Parts().rewardButton);
    EXPECT_EQ(kit.Take(), std::vector<std::string>{"ShowRewardedVideo LevelMultiReward"});
    EXPECT_EQ(callbacks, 0);
}

}  // namespace

TEST_F(ResultScreenTest, HeadProgressShowsTheHeadsPictureOrAColouredDiscWithoutOne) {
    Zorbit::HeadProgressUI& progress = *Parts().headProgress;
    Engine::Image& icon = *Named("Icon").GetComponent<Engine::Image>();
    // Copied before the first Show, because showing a pictured head replaces the sprite. It may be
    // empty, so the comparison below handles a disc with and without a sprite.
    const std::optional<Engine::Sprite> disc = icon.GetSprite();
    Stats pictured = Progress(0.1f, 0.5f);
    pictured.HeadData.Icon = "head_1";
    progress.Show(true, pictured);
    ASSERT_TRUE(icon.GetSprite().has_value());
    EXPECT_EQ(icon.GetSprite()->name, "head_1");
    EXPECT_EQ(icon.Color(), glm::vec4(1.0f)) << "the picture is drawn untinted";

    // The next head has no picture: the disc comes back, in a colour of its own.
    progress.Show(true, Progress(0.1f, 0.5f));
    ASSERT_EQ(icon.GetSprite().has_value(), disc.has_value());
    if (disc) {
        EXPECT_EQ(icon.GetSprite()->id, disc->id);
        EXPECT_EQ(icon.GetSprite()->name, disc->name);
    }
    // White would mean that the tint of the pictured head before it had been left in place.
    EXPECT_NE(icon.Color(), glm::vec4(1.0f));
}
