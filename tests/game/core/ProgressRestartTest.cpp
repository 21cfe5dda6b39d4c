// Stored progress survives the end of the process: a level is played through the game on the
// real store, the process ends (normally or killed), and a new start of the game reads the
// progress back and builds the next level. Stored texts that are not what they should be do not
// stop the game.

#include <gtest/gtest.h>

#include "game/levelend/FightArena.h"

#include "game/level/LevelService.h"

#include "game/heads/Head.h"

#include "engine/core/Destroy.h"

#include <signal.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Level.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/ui/ResultScreenUI.h"
#include "game/ui/SettingsButtonUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SliderUI.h"
#include "game/ui/ToggleUI.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace GameCoreTest;

class ProgressRestartTest : public GameSceneFixture {
protected:
    // Plays the stored level to its end and closes the result screen. Reports what went
    // wrong through `fail`, since it may run in a child process.
    void WinTheLevel(const std::function<void(const std::string&)>& fail) {
        // The level ends in a fight on an arena left without enemies: won at once, paying
        // exactly the level's reward (a final track would add its multiplier's coins).
        for (Zorbit::Head* enemy : Get<Zorbit::LevelService>()
                                       .CurrentLevel()
                                       ->Arena()
                                       ->GetGameObject()
                                       .GetComponentsInChildren<Zorbit::Head>(true)) {
            Engine::Destroy(enemy->GetGameObject());
        }
        TapPlayArea();
        if (!RunUntil(State::Game, 5)) return fail("the run did not start");
        RunToTheEnd();
        if (!RunUntil(State::Result, 200)) return fail("no result after the level end");
        Frames(60);
        const auto* button =
            Canvas().Result->GetGameObject().GetComponentInChildren<Engine::Button>();
        TapAt(button->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        if (!RunUntil(State::MainMenu, 5)) return fail("the result screen did not close");
    }
};

TEST_F(ProgressRestartTest, AWonLevelAndItsRewardAreThereAfterTheProcessEnds) {
    kit.tuned["S_LEVELEND_FIGHT_LEVELS"] = std::string("0");
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "exits");
        StorageTest::TempDir dir;
        const auto path = dir / "progress.db";
        const auto child = StorageTest::RunInChild([&](const auto& fail) {
            auto backing = StorageTest::OpenQuietly(path);
            if (!backing->IsPersistent()) fail("the child could not open the store");
            Launch(*backing);
            if (Storage().CurrentLevel.Value() != 0) fail("not a first start");
            WinTheLevel(fail);
            if (Storage().CurrentLevel.Value() != 1) fail("the level did not advance");
            if (killed) raise(SIGKILL);
            game.reset();
            scene.reset();
        });
        if (killed) {
            ASSERT_TRUE(child.KilledBy(SIGKILL)) << child.status;
        } else {
            ASSERT_TRUE(child.ExitedCleanly()) << child.status;
        }
        ASSERT_EQ(child.failures, "");

        auto backing = Engine::SqliteKeyValueStore::Open(path);
        ASSERT_TRUE(backing->IsPersistent());
        Launch(*backing);
        EXPECT_EQ(Current(), State::MainMenu);
        EXPECT_EQ(Storage().CurrentLevel.Value(), 1);
        const int reward = Get<Zorbit::LevelsRewardStorage>().GetForLevel(0);
        EXPECT_GT(reward, 0);
        EXPECT_EQ(Storage().Money.Value(), reward);
        EXPECT_EQ(CurrentLevel()->GetGameObject().GetName(), game->Container()
                                                                 .Resolve<Zorbit::LevelService>()
                                                                 .CurrentLevel()
                                                                 ->GetGameObject()
                                                                 .GetName());
        game.reset();
        scene.reset();
    }
}

TEST_F(ProgressRestartTest, SettingsChangedInThePanelAreThereAfterARestartAndReachTheMixer) {
    Launch();
    Frames(60);
    TapOn(*Canvas().SettingsButton);
    Frames(60);  // the panel has popped in
    // The panel's rows by name (the audio objects elsewhere in the scene share some names).
    const auto row = [this](const char* name) -> Engine::GameObject* {
        for (auto* rect :
             Canvas().Settings->GetGameObject().GetComponentsInChildren<Engine::RectTransform>(
                 true)) {
            if (rect->GetGameObject().GetName() == name) return &rect->GetGameObject();
        }
        return nullptr;
    };
    ASSERT_TRUE(row("Sound") && row("Scream") && row("Haptic"));
    auto* sound = row("Sound")->GetComponentInChildren<Zorbit::SliderUI>();
    auto* scream = row("Scream")->GetComponentInChildren<Zorbit::SliderUI>();
    auto* haptic = row("Haptic")->GetComponentInChildren<Zorbit::ToggleUI>();
    ASSERT_TRUE(sound && scream && haptic);
    const auto tapAlong = [&](Zorbit::SliderUI& slider, float f) {
        const Engine::Rect track =
            slider.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
        TapAt({track.XMin() + track.size.x * f, track.Center().y});
    };
    TapOn(*haptic);
    tapAlong(*sound, 0.0f);
    tapAlong(*scream, 0.5f);
    Frames(2);
    EXPECT_FALSE(Storage().Haptic.Value());
    EXPECT_FLOAT_EQ(Storage().SoundLevel.Value(), 0.0f);
    EXPECT_NEAR(Storage().ScreamLevel.Value(), 0.5f, 0.02f);

    game.reset();
    scene.reset();
    Launch();  // the same store, as after a restart of the process
    EXPECT_FALSE(Storage().Haptic.Value());
    EXPECT_FLOAT_EQ(Storage().SoundLevel.Value(), 0.0f);
    EXPECT_NEAR(Storage().ScreamLevel.Value(), 0.5f, 0.02f);
    // The stored volumes drive the mixer at once: silence for the effects, half-way for screams.
    EXPECT_FLOAT_EQ(audio.Mixer().FindGroup("Fx")->Volume(), -80.0f);
    EXPECT_NEAR(audio.Mixer().FindGroup("Scream")->Volume(), -40.0f, 2.0f);
}

TEST_F(ProgressRestartTest, StoredTextsThatAreNotTheirFormDoNotStopTheGame) {
    store.SetString("REWARDEDHEADS", "{not json");
    store.SetString("REWARDHEADSPRICES", "[1, 2");
    store.SetString("HEADSUPGRADES", "\"keyData\": 5");
    store.SetInt("CURRENTLEVEL", 1);
    Launch();
    EXPECT_EQ(Current(), State::MainMenu);
    EXPECT_EQ(Storage().CurrentLevel.Value(), 1);
    WinTheLevel([](const std::string& message) { ADD_FAILURE() << message; });
    EXPECT_EQ(Storage().CurrentLevel.Value(), 2);
    EXPECT_EQ(store.GetString("REWARDEDHEADS"), "{not json") << "nothing stored is lost";
}

}  // namespace
