// The tutorial hints in the game's own flow: which level shows which hint, and what hides it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/TutorialUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using GameCoreTest::State;

class TutorialFlowTest : public GameCoreTest::GameSceneFixture {
protected:
    bool Visible(const Engine::Component& widget) {
        return widget.GetGameObject().ActiveInHierarchy();
    }
    bool GestureShown(const std::string& name) {
        // The widget and the gesture must both be active. The gesture is looked up with true
        // because it may be inactive, and the result is used without a null check.
        return Visible(*Canvas().Tutorial) && scene->Find(name, true)->ActiveInHierarchy();
    }
};

TEST_F(TutorialFlowTest, TheArrowsHintShowsInTheMainMenuOfTheFirstLevelOnly) {
    struct Case {
        int level;
        bool arrows;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        store.SetInt("CURRENTLEVEL", c.level);
        Launch();
        Frames(2);
        EXPECT_EQ(Current(), State::MainMenu);
        EXPECT_EQ(GestureShown("Arrows"), c.arrows);
        // The whole widget is checked too, so a different gesture showing on a later level would
        // also fail.
        EXPECT_EQ(Visible(*Canvas().Tutorial), c.arrows) << "no other hint in the menu";
        // Each case needs a fresh launch with its own stored level; the game is released before
        // its scene.
        game.reset();
        scene.reset();
    }
}

TEST_F(TutorialFlowTest, TheFirstTouchFadesTheArrowsAwayForTheWholeRun) {
    Launch();
    // 70 frames are a little over a second, time for the hint to settle before the touch.
    Frames(70);
    ASSERT_TRUE(GestureShown("Arrows"));
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    Frames(70);
    EXPECT_FALSE(Visible(*Canvas().Tutorial));
    Frames(120);
    EXPECT_FALSE(Visible(*Canvas().Tutorial)) << "stays hidden while the runner runs";
}

TEST_F(TutorialFlowTest, EveryFightShowsTheInfinityHintWhileItIsPrepared) {
    // The list has to be set before Launch and contains level 1, so this run ends in a fight.
    kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::string("0,1,2,3,4,5,6,7");
    store.SetInt("CURRENTLEVEL", 1);
    Launch();
    Frames(2);
    // Level 1 has no menu hint, so the one seen later must come from the fight.
    ASSERT_FALSE(Visible(*Canvas().Tutorial));
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    RunToTheEnd();
    EXPECT_TRUE(GestureShown("Infinity"));
    EXPECT_FALSE(GestureShown("Arrows"));
    // The crowd-less fight ends at once; its end hides the hint.
    ASSERT_TRUE(RunUntil(State::Result, 5));
    // The hint fades out, so it gets just over a second before the check.
    Frames(70);
    EXPECT_FALSE(Visible(*Canvas().Tutorial));
}

}  // namespace
