// The main flow interrupted where a tester can reach it: callbacks of an earlier state (the fly-over,
// a level end's preparation, the runner's dive) that still act after the flow has moved on, a run
// that keeps going after the level was built again, and the final track of a destroyed level.
// Each case states what the flow should do; run it under the sanitizer build.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/character/Character.h"
#include "game/character/CharacterController.h"
#include "game/heads/HeadTrigger.h"
#include "game/level/Level.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/FinalTrackService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/ShopButtonUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace GameCoreTest;

constexpr const char* kFightLevels = "S_LEVELEND_FIGHT_LEVELS";

class FlowInterruptionsTest : public GameSceneFixture {
protected:
    // The current state's name, so that a failure reads as the flow's own words.
    std::string Now() { return Current() ? std::string(Zorbit::ToString(*Current())) : "none"; }
    static std::string Name(State state) { return std::string(Zorbit::ToString(state)); }
    bool Controlled() { return Runner().Controller()->IsControlled(); }
    float BodyScale() { return Runner().Character()->GetTransform().LocalScale().x; }
    bool ShopClickable() {
        auto* button =
            Canvas().ShopButton->GetGameObject().GetComponentInChildren<Engine::Button>();
        return button && button->IsInteractable();
    }
    // Taps the play area and waits for the run; false if it did not start.
    bool StartTheRun() {
        TapPlayArea();
        return RunUntil(State::Game, 5);
    }
    // Plays the stored level to its end and closes the result screen.
    void WinTheLevel() {
        ASSERT_TRUE(StartTheRun());
        RunToTheEnd();
        ASSERT_TRUE(RunUntil(State::Result, 200));
        Frames(60);
        TapOn(*Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>());
        ASSERT_TRUE(RunUntil(State::MainMenu, 5));
    }
    // A thirsty head's trigger right in front of the runner: the next physics step reports it.
    Engine::GameObject& HeadOnTheRunner() {
        Engine::GameObject& head = scene->CreateGameObject("Head");
        head.GetTransform().SetPosition(Runner().Character()->GetTransform().Position() +
                                        glm::vec3(0.0f, 0.9f, 0.3f));
        head.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        head.AddComponent<Zorbit::HeadTrigger>();
        return head;
    }
};

// The camera's fly-over runs while the menu still takes clicks; whatever leaves the menu during
// it, the run must not start when it ends.
enum class FlyOverInterruption { ShopClicked, DebugRestart };

std::string ToString(FlyOverInterruption interruption) {
    return interruption == FlyOverInterruption::ShopClicked ? "ShopClicked" : "DebugRestart";
}
void PrintTo(FlyOverInterruption interruption, std::ostream* out) {
    *out << ToString(interruption);
}
std::string FlyOverCaseName(const ::testing::TestParamInfo<FlyOverInterruption>& info) {
    return ToString(info.param);
}

class FlyOverInterruptedTest : public FlowInterruptionsTest,
                               public ::testing::WithParamInterface<FlyOverInterruption> {};

TEST_P(FlyOverInterruptedTest, TheEndOfTheFlyOverDoesNotStartARunFromAnotherState) {
    store.SetInt("CURRENTLEVEL", 2);  // the shop button is offered from level 1 on
    flyOver = true;
    Launch();
    Frames(60);  // the menu's buttons have slid in
    TapPlayArea();
    Frames(10);
    ASSERT_EQ(Current(), State::MainMenu) << "the camera flies over the track";

    State expected = State::MainMenu;
    if (GetParam() == FlyOverInterruption::ShopClicked) {
        ASSERT_TRUE(ShopClickable());
        TapOn(*Canvas().ShopButton);
        Frames(2);
        ASSERT_EQ(Current(), State::Shop);
        expected = State::Shop;
    } else {
        Flow().__DebugRestartLevel();
        ASSERT_EQ(Current(), State::MainMenu);
    }

    Frames(300);  // well past the fly-over (2 s) and the glide back (0.8 s)
    EXPECT_EQ(Now(), Name(expected)) << "the old fly-over's completion entered the game";
    EXPECT_FALSE(Controlled()) << "the runner is steered without a touch of this menu";
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Interrupted, FlyOverInterruptedTest,
                         ::testing::Values(FlyOverInterruption::ShopClicked,
                                           FlyOverInterruption::DebugRestart),
                         FlyOverCaseName);

// A debug restart while a level end prepares: the preparation's completion must not enter the
// fight or the final track from the new level's menu.
std::string LevelEndCaseName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Fight" : "FinalTrack";
}

class PreparationInterruptedTest : public FlowInterruptionsTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(PreparationInterruptedTest, ARestartDuringThePreparationStaysInTheMenu) {
    const bool fight = GetParam();
    kit.tuned[kFightLevels] = std::string(fight ? "0" : "");
    Launch();
    ASSERT_TRUE(StartTheRun());
    RunToTheEnd();
    ASSERT_EQ(Current(), fight ? State::FightPrepare : State::FinalTrackPrepare);

    Flow().__DebugRestartLevel();
    ASSERT_EQ(Current(), State::MainMenu);
    Frames(5);  // the empty preparation sequence completes on its first step
    EXPECT_EQ(Now(), Name(State::MainMenu))
        << "the old preparation moved the flow on without a touch";
}

INSTANTIATE_TEST_SUITE_P(Interrupted, PreparationInterruptedTest, ::testing::Bool(), LevelEndCaseName);

TEST_F(FlowInterruptionsTest, ADebugRestartDuringTheRunLeavesTheRunnerStandingInTheMenu) {
    Launch();
    ASSERT_TRUE(StartTheRun());
    Frames(10);
    Flow().__DebugRestartLevel();
    ASSERT_EQ(Current(), State::MainMenu);
    Frames(30);
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), 0.0f) << "the runner runs on in the menu";
    EXPECT_FALSE(Controlled());
    EXPECT_FALSE(Runner().Shooter()->IsShooting()) << "the gun sprays in the menu";
}

TEST_F(FlowInterruptionsTest, ADebugRestartDuringTheDiveGivesTheNewLevelAWholeRunner) {
    Launch();
    ASSERT_TRUE(StartTheRun());
    Frames(10);
    Engine::GameObject& head = HeadOnTheRunner();
    Frames(2);
    ASSERT_FALSE(Controlled()) << "the contact started the lose";
    Engine::Destroy(head);
    Frames(20);  // a third of the one-second dive
    ASSERT_EQ(Current(), State::Game);

    Flow().__DebugRestartLevel();
    ASSERT_EQ(Current(), State::MainMenu);
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f) << "the restart set the body up again";
    Frames(90);  // past the end of the old dive
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f) << "the old dive went on shrinking the new level's runner";
    ASSERT_TRUE(StartTheRun());
    Frames(10);
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
}

// A fight level built after a final-track level: the final-track service must not keep the
// destroyed level's track.
TEST_F(FlowInterruptionsTest, AFightLevelAfterAFinalTrackLevelKeepsNoTrackOfTheOldLevel) {
    kit.tuned[kFightLevels] = std::string("1");
    Launch();
    WinTheLevel();
    ASSERT_EQ(Storage().CurrentLevel.Value(), 1);
    Frames(2);  // the old level is gone
    const Zorbit::FinalTrack* kept = Get<Zorbit::FinalTrackService>().CurrentFinalTarck();
    const auto& tracks = CurrentLevel()->FinalTracks();
    EXPECT_TRUE(kept == nullptr || std::find(tracks.begin(), tracks.end(), kept) != tracks.end())
        << "the service still points into the destroyed level";
}

// The flow asks for the level end again when the runner arrives, and the tuned list may have
// changed since the level was built. A final track then must not be read from the destroyed
// level (under the sanitizer this reads freed memory).
TEST_F(FlowInterruptionsTest, ATunedListChangedDuringTheRunDoesNotReachIntoADestroyedLevel) {
    kit.tuned[kFightLevels] = std::string("1");
    Launch();
    WinTheLevel();
    Frames(2);  // the old level is gone
    ASSERT_TRUE(StartTheRun());
    kit.tuned[kFightLevels] = std::string("");  // the remote tuning arrives mid-run
    RunToTheEnd();
    ASSERT_EQ(Current(), State::FinalTrackPrepare);
    const Zorbit::FinalTrack* used = Get<Zorbit::FinalTrackService>().CurrentFinalTarck();
    const auto& tracks = CurrentLevel()->FinalTracks();
    EXPECT_TRUE(used == nullptr || std::find(tracks.begin(), tracks.end(), used) != tracks.end());
    EXPECT_TRUE(RunUntil(State::Result, 200));
}

}  // namespace
