// The upgrade menu in the game's own flow: offered from its level in the main menu, bought from
// by a tap that does not start the run, hidden for the run.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ui/UpgradeMenuButtonUI.h"
#include "game/ui/UpgradeMenuUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using GameCoreTest::State;

class UpgradeMenuFlowTest : public GameCoreTest::GameSceneFixture {
protected:
    bool Visible(const Engine::Component& widget) {
        return widget.GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(UpgradeMenuFlowTest, TheUpgradeMenuIsOfferedFromItsLevelAndATapOnItBuysWithoutStarting) {
    struct Case {
        int level;
        bool offered;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        store.SetInt("CURRENTLEVEL", c.level);
        store.SetInt("MONEY", 1000);
        store.SetInt("FIREDISTANCELEVEL", 0);
        Launch();
        Frames(2);
        Zorbit::UpgradeMenuUI& menu = *Canvas().UpgradeMenu;
        EXPECT_EQ(Visible(menu), c.offered);
        if (c.offered) {
            TapOn(*menu.Buttons().front());
            Frames(40);
            EXPECT_EQ(Current(), State::MainMenu) << "a tap on the menu does not start the run";
            EXPECT_EQ(Storage().FireDistanceLevel.Value(), 1);
            EXPECT_LT(Storage().Money.Value(), 1000);
            TapPlayArea();
            ASSERT_TRUE(RunUntil(State::Game, 5));
            EXPECT_FALSE(Visible(menu)) << "hidden for the run";
        }
        game.reset();
        scene.reset();
    }
}

}  // namespace
