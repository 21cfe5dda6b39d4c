// The runner's sparks in the real scene: a good boost gate or a bought upgrade plays the positive
// burst, a bad gate the negative one.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharacterVFXService.h"
#include "game/character/CharcterService.h"
#include "game/meta/PlayerUpgrade.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/track/Gate.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using Zorbit::Gate;

// Drives gates and an upgrade through the launched scene and watches two particle systems on the
// runner. PassGate makes a boost gate and hands its collider straight to the runner's trigger
// handler, while Sparks finds the component holding the systems. Launch has to come first, since
// both helpers go through the runner.
class RunnerFeedbackTest : public GameCoreTest::GameSceneFixture {
protected:
    Zorbit::CharacterVFXService& Sparks() {
        return *Runner().GetGameObject().GetComponentInChildren<Zorbit::CharacterVFXService>(true);
    }
    void PassGate(float value) {
        Engine::GameObject& object = scene->CreateGameObject("Gate");
        object.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        Gate& gate = object.AddComponent<Gate>();
        gate._data.Currency = Gate::Currency::BoostRate;
        gate._data.Value = value;
        // One frame passes with the new gate in the scene before its collider reaches the handler,
        // which is called directly so that no real overlap is needed.
        Frames(1);
        Runner().CharacterTrigger()->OnTriggerEnter(*object.GetComponent<Engine::BoxCollider>());
    }
};

TEST_F(RunnerFeedbackTest, BoostsAndUpgradesPlayTheRightSparks) {
    Launch();
    ASSERT_TRUE(RunUntil(GameCoreTest::State::MainMenu));
    Engine::ParticleSystem& good = *Sparks()._positiveVFX;
    Engine::ParticleSystem& bad = *Sparks()._negativeVFX;
    EXPECT_FALSE(good.IsPlaying());
    EXPECT_FALSE(bad.IsPlaying());

    PassGate(-0.2f);
    EXPECT_TRUE(bad.IsPlaying());
    EXPECT_FALSE(good.IsPlaying());
    Frames(90);
    EXPECT_FALSE(bad.IsPlaying()) << "a short burst";

    PassGate(0.0f);  // zero counts as good
    EXPECT_TRUE(good.IsPlaying());
    // The burst must have ended before the upgrade below, or the check after it would pass on this
    // gate's sparks.
    Frames(90);
    EXPECT_FALSE(good.IsPlaying());

    Get<Zorbit::UpgradePlayerService>().Upgradelevel(Zorbit::PlayerUpgrade::Rate);
    EXPECT_TRUE(good.IsPlaying());
    EXPECT_FALSE(bad.IsPlaying());
}

}  // namespace
