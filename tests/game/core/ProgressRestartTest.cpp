// Stored progress survives the end of the process: a level is played through the game on the
// real store, the process ends (normally or killed), and a new start of the game reads the
// progress back and builds the next level. Stored texts that are not what they should be do not
// stop the game.

#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Level.h"
#include "game/level/LevelsRewardStorage.h"
#include "game/ui/ResultScreenUI.h"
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
        TapPlayArea();
        if (!RunUntil(State::Game, 5)) return fail("the run did not start");
        RunToTheEnd();
        // A fight without crowd is decided at once; a final track ends a second later.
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
