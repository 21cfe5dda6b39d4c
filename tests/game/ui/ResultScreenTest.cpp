#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelend/LevelResultOption.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/UIKit.h"
#include "tests/game/ui/MainCanvasFixture.h"

namespace {

using Zorbit::LevelResultOption;
using Data = Zorbit::LevelResultStatsService::Data;
namespace P = Zorbit::UIKit::Palette;

class ResultScreenTest : public GameUITest::MainCanvasFixture {
protected:
    void SetUp() override {
        MainCanvasFixture::SetUp();
        Screen().Setup([this] { return record; }, nullptr, *wallet);
        storage->Money.SetValue(100);
    }
    Zorbit::ResultScreenUI& Screen() { return *canvas->Result; }
    void ShowFor(LevelResultOption result, int reward) {
        record = Data{result, reward, {}};
        Screen().Show([this] { ++callbacks; });
        Seconds(1.5);  // the show animation plays out
    }
    Engine::Button& Button() {
        return *Screen().GetGameObject().GetComponentInChildren<Engine::Button>();
    }
    // The text on the screen's object called `name`.
    std::string TextOf(const std::string& name) {
        for (Engine::Text* t :
             Screen().GetGameObject().GetComponentsInChildren<Engine::Text>(true)) {
            if (t->GetGameObject().GetName() == name) return t->GetText();
        }
        return "(none)";
    }
    const Engine::Image& ImageOf(const std::string& name) {
        for (Engine::Image* i :
             Screen().GetGameObject().GetComponentsInChildren<Engine::Image>(true)) {
            if (i->GetGameObject().GetName() == name) return *i;
        }
        throw std::logic_error("no image " + name);
    }
    void PressTwice() {
        const glm::vec2 at = CenterOf(Button());
        pointer.Tap(at).Wait(1).Tap(at);
        Play();
    }

    Data record;
    int callbacks = 0;
};

TEST_F(ResultScreenTest, TitleRewardAndButtonFollowTheRecord) {
    struct Case {
        LevelResultOption result;
        int reward;
        const char* title;
        const char* button;
        bool rewardShown;
    };
    for (const Case& c :
         {Case{LevelResultOption::Complete, 75, "LEVEL COMPLETE", "CONTINUE", true},
          Case{LevelResultOption::Complete, 0, "LEVEL COMPLETE", "CONTINUE", false},
          Case{LevelResultOption::FailTrack, 0, "LEVEL FAILED", "TRY AGAIN", false},
          Case{LevelResultOption::FailFight, 0, "LEVEL FAILED", "TRY AGAIN", false},
          Case{LevelResultOption::FailLevelend, 0, "LEVEL FAILED", "TRY AGAIN", false}}) {
        SCOPED_TRACE(std::string(Zorbit::ToString(c.result)) + " " + std::to_string(c.reward));
        ShowFor(c.result, c.reward);
        EXPECT_TRUE(Screen().GetGameObject().ActiveSelf());
        EXPECT_EQ(TextOf("Title"), c.title);
        EXPECT_EQ(TextOf("Label"), c.button);
        // A failure must not read as a win: its band and mark differ from a success's.
        const bool complete = c.result == LevelResultOption::Complete;
        EXPECT_EQ(ImageOf("Ribbon").Color(), complete ? P::kGreen : P::kRed);
        EXPECT_EQ(
            ImageOf("Mark").GetSprite()->id,
            static_cast<int>(complete ? Engine::SpriteIcon::Star : Engine::SpriteIcon::Cross));
        EXPECT_EQ(scene->Find("Reward", true)->ActiveSelf(), c.rewardShown);  // only one
        if (c.rewardShown) {
            EXPECT_EQ(TextOf("Reward"), "+75 <sprite=0/>");
        }
        Screen().Hide();
    }
}

TEST_F(ResultScreenTest, ADoublePressPaysOnceHidesAndCallsBackOnce) {
    ShowFor(LevelResultOption::Complete, 40);
    PressTwice();
    EXPECT_EQ(storage->Money.Value(), 140);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Screen().IsWaiting());
}

TEST_F(ResultScreenTest, TwoClicksDeliveredBeforeTheScreenHidesStillPayOnce) {
    ShowFor(LevelResultOption::Complete, 40);
    Engine::Button& button = Button();
    button.OnClick().Invoke();
    button.OnClick().Invoke();
    EXPECT_EQ(storage->Money.Value(), 140);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ResultScreenTest, AFailurePaysNothingEvenIfTheRecordNamesAReward) {
    ShowFor(LevelResultOption::FailFight, 40);
    PressTwice();
    EXPECT_EQ(storage->Money.Value(), 100);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ResultScreenTest, TheRewardIsReadAgainAtThePress) {
    ShowFor(LevelResultOption::Complete, 40);
    record.LevelReward = 60;
    TapOn(Button());
    EXPECT_EQ(storage->Money.Value(), 160);
    EXPECT_EQ(Screen().ShownData().LevelReward, 40) << "the shown copy stays";
}

TEST_F(ResultScreenTest, EachShowingPaysAndCallsBackOnce) {
    for (int round = 1; round <= 3; ++round) {
        ShowFor(LevelResultOption::Complete, 10);
        TapOn(Button());
        EXPECT_EQ(storage->Money.Value(), 100 + 10 * round);
        EXPECT_EQ(callbacks, round);
    }
}

}  // namespace
