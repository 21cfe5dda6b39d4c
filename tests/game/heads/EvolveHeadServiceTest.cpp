// Evolve gates: the runner's trigger reports a gate of currency Evolve, the gate is used and every
// head of the crowd evolves by the gate's whole value, in place order; the stored stages stay.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/character/CharacterTrigger.h"
#include "game/meta/EvolveHeadService.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "tests/game/heads/HeadFixture.h"

namespace HeadTest {
namespace {

using Currency = Zorbit::Gate::Currency;
using State = Zorbit::Head::State;

class EvolveGateTest : public HeadFixture {
protected:
    void SetUp() override {
        HeadFixture::SetUp();
        service =
            std::make_unique<Zorbit::EvolveHeadService>(*character, Get<Zorbit::PursueService>());
        service->Initialize();
        subscriptions.Add(service->OnEvolved().Subscribe(
            [this](const Zorbit::Gate::Data& data) { evolved.push_back(data.Value); }));
    }
    void TearDown() override {
        subscriptions.Dispose();
        service->Dispose();
        service.reset();
        HeadFixture::TearDown();
    }

    // A head of its own kind, filled and following the runner.
    Zorbit::Head& CrowdHead(int id) {
        Zorbit::Head& head = SpawnStarted(ThreeStageHead(id, 1));
        Shoot(head, 1);
        FramesUntil(head, State::Pursue);
        EXPECT_EQ(head.CurrentState(), State::Pursue);
        return head;
    }
    Zorbit::Gate& MakeGate(Currency currency, float value) {
        Engine::GameObject& object = scene->CreateGameObject("Gate");
        object.GetTransform().SetPosition({0.0f, 0.0f, 90.0f});
        object.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        Zorbit::Gate& gate = object.AddComponent<Zorbit::Gate>();
        gate._data.Currency = currency;
        gate._data.Value = value;
        Frames(1);  // awake: the gate is active from now on
        return gate;
    }
    // What the runner's body reports when it enters the gate.
    void Pass(Zorbit::Gate& gate) {
        character->CharacterTrigger()->OnTriggerEnter(
            *gate.GetGameObject().GetComponent<Engine::BoxCollider>());
    }
    static int Stage(const Zorbit::Head& head) {
        return const_cast<Zorbit::Head&>(head).EvolveStage().Stage().Value();
    }

    std::unique_ptr<Zorbit::EvolveHeadService> service;
    Engine::CompositeDisposable subscriptions;
    std::vector<float> evolved;
};

TEST_F(EvolveGateTest, EveryCrowdHeadEvolvesByTheWholeValueOfTheGate) {
    Zorbit::Head& first = CrowdHead(1);
    Zorbit::Head& second = CrowdHead(2);
    Zorbit::Gate& gate = MakeGate(Currency::Evolve, 1.9f);
    Pass(gate);
    EXPECT_FALSE(gate.IsActive());
    EXPECT_EQ(Stage(first), 1);
    EXPECT_EQ(Stage(second), 1);
    EXPECT_EQ(evolved, std::vector<float>{1.9f});
    Pass(gate);  // a used gate is not reported again
    EXPECT_EQ(Stage(first), 1);
    EXPECT_EQ(evolved.size(), 1u);
}

TEST_F(EvolveGateTest, ANegativeGateLowersTheCrowdAndLeavesTheStoredStages) {
    Zorbit::Head& head = CrowdHead(3);
    head.Evolve(2);
    Pass(MakeGate(Currency::Evolve, -0.5f));  // floor(-0.5) = -1
    EXPECT_EQ(Stage(head), 1);
    Pass(MakeGate(Currency::Evolve, -3.0f));
    EXPECT_EQ(Stage(head), 0) << "the model clamps at stage 0";
    EXPECT_EQ(Get<Zorbit::EvolveHeadsRepository>().GetEvolve(3), 0);
}

TEST_F(EvolveGateTest, AnEmptyCrowdOnlyUsesTheGateAndBoostGatesNeverReachIt) {
    Zorbit::Gate& boost = MakeGate(Currency::BoostRate, 0.2f);
    Pass(boost);
    EXPECT_TRUE(evolved.empty());
    Zorbit::Gate& gate = MakeGate(Currency::Evolve, 1.0f);
    Pass(gate);
    EXPECT_FALSE(gate.IsActive());
    EXPECT_EQ(evolved, std::vector<float>{1.0f});
}

}  // namespace
}  // namespace HeadTest
