// Evolve gates in the real scene: the runner passes an evolve gate while his crowd follows him.
// The gate must be used up (it and its partner inactive) and every crowd head must change its
// stage by the gate's whole steps; the stored stages stay as they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterTrigger.h"
#include "game/heads/Head.h"
#include "game/heads/PursueService.h"
#include "game/track/Gate.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class EvolveGateReviewTest : public GameCoreTest::GameSceneFixture {
protected:
    // Plays the first level until the runner has a crowd.
    void PlayUntilACrowdFollows() {
        Launch();
        ASSERT_TRUE(RunUntil(GameCoreTest::State::MainMenu));
        TapPlayArea();
        ASSERT_TRUE(RunUntil(GameCoreTest::State::Game, 10));
        Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
        Frames(60 * 6);
        ASSERT_FALSE(Get<Zorbit::PursueService>().GetHeads().empty());
    }

    // An active evolve gate with a collider, as a level file places one.
    Zorbit::Gate& MakeEvolveGate(float value) {
        Engine::GameObject& object = scene->CreateGameObject("EvolveGate");
        object.AddComponent<Engine::BoxCollider>();
        auto& gate = object.AddComponent<Zorbit::Gate>();
        gate._data.Currency = Zorbit::Gate::Currency::Evolve;
        gate._data.Value = value;
        Frames(1);  // awake: the gate is active
        return gate;
    }

    void Pass(Zorbit::Gate& gate) {
        Zorbit::CharacterTrigger* trigger = Runner().CharacterTrigger();
        ASSERT_NE(trigger, nullptr);
        trigger->OnTriggerEnter(*gate.GetGameObject().GetComponent<Engine::Collider>());
    }
};

TEST_F(EvolveGateReviewTest, PassingAnEvolveGateUsesItAndEvolvesTheCrowd) {
    PlayUntilACrowdFollows();
    // A stage that can still rise: the evolve gate of +1 must raise it.
    const std::vector<Zorbit::Head*> crowd = Get<Zorbit::PursueService>().GetHeads();
    std::vector<int> before;
    for (Zorbit::Head* head : crowd) before.push_back(head->EvolveStage().Stage().Value());

    Zorbit::Gate& gate = MakeEvolveGate(1.9f);
    ASSERT_TRUE(gate.IsActive());
    Pass(gate);

    EXPECT_FALSE(gate.IsActive()) << "the evolve gate is used up when the runner passes it";
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const int expected = std::min(before[i] + 1, crowd[i]->EvolveStage().MaxStage());
        EXPECT_EQ(crowd[i]->EvolveStage().Stage().Value(), expected)
            << "crowd head " << i << " evolves by floor(1.9) = 1 step";
    }
}

TEST_F(EvolveGateReviewTest, ANegativeEvolveGateLowersTheCrowd) {
    PlayUntilACrowdFollows();
    const std::vector<Zorbit::Head*> crowd = Get<Zorbit::PursueService>().GetHeads();
    // Raise every crowd head to its top first, so that lowering shows.
    int highest = 0;
    for (Zorbit::Head* head : crowd) {
        head->EvolveStage().SetMax();
        highest = std::max(highest, head->EvolveStage().MaxStage());
    }
    ASSERT_GT(highest, 0) << "a crowd head with more than one stage";
    std::vector<int> before;
    for (Zorbit::Head* head : crowd) before.push_back(head->EvolveStage().Stage().Value());

    Zorbit::Gate& gate = MakeEvolveGate(-0.5f);
    Pass(gate);

    EXPECT_FALSE(gate.IsActive());
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_EQ(crowd[i]->EvolveStage().Stage().Value(), std::max(before[i] - 1, 0))
            << "crowd head " << i << " evolves by floor(-0.5) = -1 step";
    }
}

}  // namespace
