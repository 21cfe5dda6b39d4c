// The game's flow through the real scene: from the first start to the main menu, the run, both
// level ends, the result and the next (or the same) level, the shop as a side state, and the
// debug restart.

#include <gtest/gtest.h>

#include "game/debug/ConsoleDebugService.h"
#include "game/heads/Head.h"

#include "engine/core/Destroy.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/character/Character.h"
#include "game/level/Level.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/levelend/FightArena.h"
#include "game/levelend/FinalTrack.h"
#include "game/levelend/FinalTrackService.h"
#include "game/levelend/LevelResultStatsService.h"
#include "game/services/AdService.h"
#include "game/services/VeltoAnalytic.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/WaterGunsService.h"
#include "game/track/SandWallTrigger.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/ShopButtonUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/TutorialUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using namespace GameCoreTest;
using Zorbit::InterstitialAdType;
using Zorbit::LevelResultOption;

// Adds shortcuts for the level end, the result screen and the panels to the scene fixture. Buttons
// are pressed by tapping the centre of their rectangle with the scripted pointer, so a widget has
// to be in its place on the screen before a test taps it.
class MainFlowTest : public GameSceneFixture {
protected:
    // Every level of the list ends in a fight (true) or on a final track (false).
    void AllFights(bool fights) {
        // The tests set this before Launch, so the tuning is in place when the scene is built. The
        // list covers levels 0 to 7.
        kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::string(fights ? "0,1,2,3,4,5,6,7" : "");
    }
    void PressResultButton() {
        TapOn(*Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>());
    }
    // Counts requests made to the ad service, not ads that were shown.
    int Interstitials(InterstitialAdType type) {
        return Get<Zorbit::AdService>().InterstitialRequests(type);
    }
    int Reward(int level) { return Get<Zorbit::LevelsRewardStorage>().GetForLevel(level); }
    bool Visible(const Engine::Component& widget) {
        return widget.GetGameObject().ActiveInHierarchy();
    }
    // The panel's close button (every panel names it "Close").
    const Engine::Button& CloseButtonOf(const Engine::Component& panel) {
        for (Engine::Button* button :
             panel.GetGameObject().GetComponentsInChildren<Engine::Button>()) {
            if (button->GetGameObject().GetName() == "Close") return *button;
        }
        // The function returns a reference and has no "not found" value, so a panel without such a
        // button ends the test with an exception.
        throw std::logic_error("no close button");
    }
    // Whether the widget's button takes clicks (the menu's buttons slide away when hidden).
    bool Clickable(const Engine::Component& widget) {
        auto* button = widget.GetGameObject().GetComponentInChildren<Engine::Button>();
        // A widget without a button counts as not clickable instead of failing on a null pointer.
        return button && button->IsInteractable();
    }
    // A sand wall right in front of the runner: the next physics step reports it.
    void SandWallOnTheRunner() {
        // The wall is placed relative to where the runner is at the moment of the call, so call
        // this once the run is under way and step frames afterwards.
        Engine::GameObject& wall = scene->CreateGameObject("SandWall");
        wall.GetTransform().SetPosition(Runner().Character()->GetTransform().Position() +
                                        glm::vec3(0.0f, 0.9f, 0.3f));
        wall.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        wall.AddComponent<Zorbit::SandWallTrigger>();
    }
};

// Nothing is put in the store beforehand, so the level, the money and the haptic switch checked
// here are the defaults.
TEST_F(MainFlowTest, AFirstStartLoadsTheDefaultsBuildsLevelZeroAndWaitsInTheMenu) {
    Launch();
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 0);
    EXPECT_EQ(Storage().Money.Value(), 0);
    EXPECT_TRUE(Storage().Haptic.Value());
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_EQ(Agent().CurrentTrack(), CurrentLevel()->StartTrack());
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), 0.0f);
    EXPECT_EQ(Get<Zorbit::AdService>().BannerRequests(), 1);
    Frames(2);
    EXPECT_TRUE(Visible(*Canvas().Tutorial)) << "the arrows hint on the very first level";
    EXPECT_TRUE(Visible(*Canvas().SettingsButton));
}

TEST_F(MainFlowTest, LaterLevelsShowNoArrowsHint) {
    // Stored values have to be written before Launch, which starts the game and loads them.
    store.SetInt("CURRENTLEVEL", 2);
    Launch();
    Frames(2);
    EXPECT_FALSE(Visible(*Canvas().Tutorial));
}

TEST_F(MainFlowTest, ATouchOnAWidgetDoesNotStartTheRunATouchOffThemDoes) {
    Launch();
    Frames(60);  // the menu's buttons have slid in
    TapOn(*Canvas().SettingsButton);
    Frames(2);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_TRUE(Visible(*Canvas().Settings)) << "the click opened the settings";
    // The settings button is out of use while its panel is open, and the second half of the test
    // relies on it coming back.
    EXPECT_FALSE(Clickable(*Canvas().SettingsButton));

    // Close the settings: the button comes back and the menu still waits.
    Frames(60);  // the panel has popped in
    TapOn(CloseButtonOf(*Canvas().Settings));
    Frames(30);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_FALSE(Visible(*Canvas().Settings));
    EXPECT_TRUE(Clickable(*Canvas().SettingsButton)) << "closing brought the button back";

    TapPlayArea();
    // Five frames are enough because the fixture leaves the fly-over off unless a test sets it.
    EXPECT_TRUE(RunUntil(State::Game, 5));
    Frames(30);
    EXPECT_GT(Agent().Percent().Value(), 0.0f) << "the runner moves on his own";
    EXPECT_FALSE(Clickable(*Canvas().SettingsButton));
    EXPECT_FALSE(Clickable(*Canvas().ShopButton));
    EXPECT_TRUE(Get<Zorbit::VeltoAnalytic>().IsLevelStarted());
}

TEST_F(MainFlowTest, WithTheFlyOverTheRunStartsWhenTheOverviewEnds) {
    // Launch passes this on to the camera, so setting it later would have no effect on the scene
    // already built.
    flyOver = true;
    Launch();
    TapPlayArea();
    Frames(30);
    EXPECT_EQ(Current(), State::MainMenu) << "the camera still flies over the track";
    // No second tap is made: the one above is remembered until the overview is over.
    EXPECT_TRUE(RunUntil(State::Game, 600));
}

TEST_F(MainFlowTest, WithTheArenaOverviewTheFirstTouchOnlyShowsTheArena) {
    // A global switch, not a member of the scene. The fixture resets it before and after each
    // test, so it does not leak into the next one.
    Zorbit::ConsoleDebugService::LevelendOverview = true;
    Launch();
    TapPlayArea();
    Frames(10);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(Camera().Target(), nullptr) << "the camera looks at the end of the track";

    // The second touch, at the left edge of the play area: steering measures from there.
    TapAt({100.0f, 420.0f});
    EXPECT_TRUE(RunUntil(State::Game, 5));
    EXPECT_EQ(Camera().Target(), &Agent());
    // The drag ends at x = 300, which is right of the second touch at 100 but left of the first
    // one at 360. A positive offset therefore shows that steering is measured from the second
    // touch; measured from the first, the same drag would point left.
    pointer.Press({100.0f, 420.0f}).DragTo({300.0f, 420.0f}, 5);
    // Eight frames, so that the five steps of the drag are all played out.
    Frames(8);
    EXPECT_GT(Agent().Offset().Value(), 0.0f) << "steering started from the second touch";
}

TEST_F(MainFlowTest, AWonFightPaysTheRewardAndTheNextLevelFollowsWhenTheResultCloses) {
    AllFights(true);
    Launch();
    // An arena left without enemies: the fight is won as soon as it starts.
    for (Zorbit::Head* enemy :
         CurrentLevel()->Arena()->GetGameObject().GetComponentsInChildren<Zorbit::Head>(true)) {
        // The enemies go before the run starts, so the arena is already empty when the fight is
        // prepared.
        Engine::Destroy(enemy->GetGameObject());
    }
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    RunToTheEnd();
    // No frame is stepped in between: the flow changes state inside the call that moves the runner
    // to the end.
    EXPECT_EQ(Current(), State::FightPrepare);
    ASSERT_NE(CurrentLevel()->Arena(), nullptr);
    EXPECT_TRUE(CurrentLevel()->Arena()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Camera().Target(), nullptr);

    // No crowd and no enemies: the preparation is empty and the fight is decided at its start.
    ASSERT_TRUE(RunUntil(State::Result, 5));
    EXPECT_EQ(Interstitials(InterstitialAdType::BeforeFight), 1);
    const auto& data = Get<Zorbit::LevelResultStatsService>().CurrentData();
    EXPECT_EQ(data.Result, LevelResultOption::Complete);
    EXPECT_EQ(data.LevelReward, Reward(0));
    EXPECT_FALSE(Get<Zorbit::VeltoAnalytic>().IsLevelStarted());
    EXPECT_EQ(Interstitials(InterstitialAdType::AtFail), 0);

    // Gives the result screen time to settle, since the press is a tap at the button's position on
    // the screen.
    Frames(60);
    PressResultButton();
    Frames(2);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 1);
    // The money started at 0, so an exact match means the reward of level 0 was paid once and not
    // twice.
    EXPECT_EQ(Storage().Money.Value(), Reward(0));
    EXPECT_EQ(Interstitials(InterstitialAdType::AfterFight), 1);
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), 0.0f) << "the runner stands at the new start";
}

TEST_F(MainFlowTest, AFinalTrackWithoutACrowdEndsCompleteASecondAfterItStarts) {
    AllFights(false);
    Launch();
    ASSERT_FALSE(CurrentLevel()->FinalTracks().empty());
    EXPECT_TRUE(CurrentLevel()->FinalTracks().front()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(CurrentLevel()->Arena()->GetGameObject().ActiveSelf());
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    RunToTheEnd();
    EXPECT_EQ(Current(), State::FinalTrackPrepare);
    ASSERT_TRUE(RunUntil(State::FinalTrack, 5));
    // Brackets the wait from both sides: 50 frames must be too few, and at most 30 more must be
    // enough.
    Frames(50);
    EXPECT_EQ(Current(), State::FinalTrack) << "the end waits one second";
    ASSERT_TRUE(RunUntil(State::Result, 30));
    EXPECT_EQ(Get<Zorbit::LevelResultStatsService>().CurrentData().Result,
              LevelResultOption::Complete);
    // The ad before a fight belongs to the other level end and must not be requested on this path.
    EXPECT_EQ(Interstitials(InterstitialAdType::BeforeFight), 0);
}

TEST_F(MainFlowTest, WhenTheCrowdHasDrunkTheRunnerFacesTheBossAndSprays) {
    AllFights(false);
    Launch();
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    RunToTheEnd();
    ASSERT_TRUE(RunUntil(State::FinalTrack, 5));
    EXPECT_TRUE(Camera().CanMoveToTarget);

    // The service reports the drink (its boss and crowd arrive with the final track's content).
    auto& finalTrack = Get<Zorbit::FinalTrackService>();
    // Raised by hand in place of the service. The subscribers react within the call, so the next
    // three checks need no frame.
    finalTrack.FinalTrackHeadDone.OnNext(Engine::Unit{});
    EXPECT_FALSE(Camera().CanMoveToTarget);
    EXPECT_TRUE(Runner().Shooter()->IsShooting());
    EXPECT_FLOAT_EQ(Agent().Offset().Value(), 0.0f);
    const Engine::Transform& boss = *finalTrack.BossHeadTransform();
    // The spot is 17.5 units from the boss against his forward direction and 2.5 up. For a boss at
    // the origin facing +z, that is (0, 2.5, -17.5).
    const glm::vec3 expected =
        boss.Position() - boss.Forward() * 17.5f + glm::vec3(0.0f, 2.5f, 0.0f);
    // Lets the runner's move and the growth of the gun finish before their end values are
    // compared.
    Frames(62);
    const glm::vec3 body = Runner().Character()->GetTransform().Position();
    EXPECT_NEAR(glm::length(body - expected), 0.0f, 1e-3f);
    const Engine::Transform* gun = Runner().WaterGunService()->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_NEAR(gun->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_TRUE(RunUntil(State::Result, 30));
}

TEST_F(MainFlowTest, LosingOnTheTrackRebuildsTheSameLevelAfterTheResult) {
    store.SetInt("CURRENTLEVEL", 4);
    store.SetInt("MONEY", 40);
    Launch();
    // Kept only to be compared with the level after the rebuild; do not read through it once the
    // result has closed.
    Zorbit::Level* before = CurrentLevel();
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    Frames(10);
    SandWallOnTheRunner();
    // The hit is reported by a physics step, so the state cannot change before frames are run.
    Frames(2);
    EXPECT_EQ(Current(), State::Result);
    // Compared again 20 frames later; a runner who still moved on his own would have made progress
    // by then.
    const float stoppedAt = Agent().Percent().Value();
    Frames(20);
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), stoppedAt) << "the runner stopped on the wall";
    EXPECT_EQ(Get<Zorbit::LevelResultStatsService>().CurrentData().Result,
              LevelResultOption::FailTrack);
    EXPECT_EQ(Interstitials(InterstitialAdType::AtFail), 1);

    // With the 20 frames above this makes 60 before the press, as long as the won fight waits.
    Frames(40);
    PressResultButton();
    Frames(2);
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 4);
    EXPECT_EQ(Storage().Money.Value(), 40) << "a failure pays nothing";
    EXPECT_NE(CurrentLevel(), before) << "a new instance of the same level";
    EXPECT_EQ(Interstitials(InterstitialAdType::AfterFight), 0);
}

TEST_F(MainFlowTest, LeavingTheShopRebuildsTheLevelAndClearsTheAlert) {
    store.SetInt("CURRENTLEVEL", 2);
    // The alert has to be set at the start, otherwise finding it cleared in the shop would prove
    // nothing.
    store.SetInt("NEWSHOPITEMS", 1);
    Launch();
    Zorbit::Level* before = CurrentLevel();
    // The shop button slides in with the menu and cannot be tapped at its place before that.
    Frames(60);
    ASSERT_TRUE(Clickable(*Canvas().ShopButton));
    TapOn(*Canvas().ShopButton);
    Frames(2);
    EXPECT_EQ(Current(), State::Shop);
    EXPECT_FALSE(Storage().NewShopItems.Value());
    EXPECT_TRUE(Visible(*Canvas().Shop));

    Frames(30);
    TapOn(CloseButtonOf(*Canvas().Shop));
    Frames(2);
    EXPECT_EQ(Current(), State::MainMenu);
    // The level number stays 2, so only the changed instance shows that leaving the shop rebuilt
    // the level.
    EXPECT_NE(CurrentLevel(), before);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 2);
}

TEST_F(MainFlowTest, DebugRestartBeforeInitializeReturnsDoesNothingAfterwardsItRebuilds) {
    // Starts as a state the flow is not in during the start. Finding it empty later proves both
    // that the callback ran and that no state was current at that time.
    std::optional<State> seenDuringStart = State::Shop;
    Engine::Disposable watch;
    // The subscription has to be made in this hook: the container is ready by then, but the
    // services have not started and the level has not been loaded.
    Launch(store, [&](Zorbit::GameScene& built) {
        // The stored level arrives while the first state runs, inside Initialize.
        auto& flow = built.Container().Resolve<Zorbit::MainStateMachine>();
        watch = built.Container().Resolve<Zorbit::GameStorage>().CurrentLevel.Subscribe(
            [&flow, &seenDuringStart] {
                seenDuringStart = flow.CurrentState();
                // No state is current yet at this point, and the call must leave the start
                // undisturbed; the check for the main menu below confirms it.
                flow.__DebugRestartLevel();
            });
    });
    // The callback holds references to locals of this test and restarts the level whenever it is
    // called, so it must be gone before the second half and before the scene is torn down.
    watch->Dispose();
    EXPECT_EQ(seenDuringStart, std::nullopt);
    EXPECT_EQ(Current(), State::MainMenu);

    Zorbit::Level* before = CurrentLevel();
    TapPlayArea();
    ASSERT_TRUE(RunUntil(State::Game, 5));
    // Now that a state is current the same call takes effect at once: the menu, the new level and
    // the runner's reset are checked without stepping a frame.
    Flow().__DebugRestartLevel();
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_NE(CurrentLevel(), before);
    EXPECT_FLOAT_EQ(Agent().Percent().Value(), 0.0f);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 0);
}

}  // namespace
