/*
 * Checks how one physical contact is sorted into the streams for gates, coins, heads and sand
 * walls. The fixture gives a body a trigger collider and subscribes to the four streams, then a
 * test places another object on top of it and runs frames. Each stream that emits adds its name to
 * one string, which is compared with the expected text. An object can carry several parts at once,
 * and the table shows which of them wins.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/character/CharacterTrigger.h"
#include "tests/engine/core/Journal.h"

namespace {

using Zorbit::CharacterTrigger;

// What the contacted object carries.
struct Carried {
    bool gate = false;
    bool gateActive = true;
    bool coin = false;
    bool head = false;
    bool sandWall = false;
};

struct SortCase {
    const char* name;
    Carried carried;
    std::string expected;  // the streams that emitted, in order
};

void PrintTo(const SortCase& row, std::ostream* os) {
    *os << row.name;
}

class TriggerSorting : public testing::TestWithParam<SortCase> {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        Engine::GameObject& body = scene->CreateGameObject("Body");
        trigger = &body.AddComponent<CharacterTrigger>();
        body.AddComponent<Engine::TriggerBody>();
        body.AddComponent<Engine::SphereCollider>(0.5f).SetIsTrigger(true);
        // Subscribed before any object is placed, so the first contact can't be missed.
        Watch("Gate", trigger->Gate().OnTriggered());
        Watch("Coin", trigger->Coin().OnTriggered());
        Watch("Head", trigger->HeadTrigger().OnTriggered());
        Watch("SandWall", trigger->SandWall().OnTriggered());
    }
    void TearDown() override {
        // The handlers listen to streams of a component in the scene, so they are released while
        // it still exists.
        subscriptions.Dispose();
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }
    // Wraps one stream so that it logs its name. The name is copied into the handler because the
    // string passed in is gone after the call, while `other` is read when the event fires and so
    // means the object placed last.
    template <class T>
    void Watch(const std::string& name, const Engine::Observable<T*>& stream) {
        subscriptions.Add(stream.Subscribe([this, name](T* component) {
            // Leaves only this handler on failure, so the null component is not used below and no
            // name is logged.
            ASSERT_NE(component, nullptr);
            EXPECT_EQ(&component->GetGameObject(), other) << name << " carries the object's part";
            emitted += name + " ";
        }));
    }
    // Puts the object at the body's position, so the next frame reports the contact. Parts are
    // added to the same object, which lets the handlers check that the emitted part belongs to it.
    Engine::GameObject& Place(const Carried& carried) {
        other = &scene->CreateGameObject("Other");
        other->AddComponent<Engine::BoxCollider>();
        if (carried.gate) {
            auto& gate = other->AddComponent<Zorbit::Gate>();
            if (!carried.gateActive) gate.Deactivate();
        }
        if (carried.coin) other->AddComponent<Zorbit::Coin>();
        if (carried.head) other->AddComponent<Zorbit::HeadTrigger>();
        if (carried.sandWall) other->AddComponent<Zorbit::SandWallTrigger>();
        return *other;
    }

    std::unique_ptr<Engine::Scene> scene;
    CharacterTrigger* trigger = nullptr;
    Engine::GameObject* other = nullptr;
    Engine::CompositeDisposable subscriptions;
    std::string emitted;
};

TEST_P(TriggerSorting, OneContactEmitsOnTheFirstMatchingKind) {
    Place(GetParam().carried);
    Engine::HeadlessLoop::RunFrames(*scene, 3);  // staying in contact reports nothing more
    EXPECT_EQ(emitted, GetParam().expected);
}

// The order is active gate, coin, head, sand wall, and the first match ends the search: a gate
// with a coin emits only "Gate ". An inactive gate doesn't count as a match, so the search goes on
// to the coin or wall behind it and emits nothing if there is none.
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerSorting,
    testing::Values(SortCase{"ActiveGate", {.gate = true}, "Gate "},
                    SortCase{"ActiveGateWithCoin", {.gate = true, .coin = true}, "Gate "},
                    SortCase{"InactiveGateWithCoinIsACoin",
                             {.gate = true, .gateActive = false, .coin = true},
                             "Coin "},
                    SortCase{"InactiveGateAlone", {.gate = true, .gateActive = false}, ""},
                    SortCase{"CoinBeforeHead", {.coin = true, .head = true}, "Coin "},
                    SortCase{"HeadBeforeSandWall", {.head = true, .sandWall = true}, "Head "},
                    SortCase{"InactiveGateWithSandWall",
                             {.gate = true, .gateActive = false, .sandWall = true},
                             "SandWall "},
                    SortCase{"NothingKnown", {}, ""}),
    [](const testing::TestParamInfo<SortCase>& param) { return param.param.name; });

// Runs once, outside the table, so GetParam must not be called here.
TEST_F(TriggerSorting, LeavingAndComingBackIsANewContact) {
    Engine::GameObject& coin = Place({.coin = true});
    Engine::HeadlessLoop::RunFrames(*scene, 1);
    coin.GetTransform().SetPosition({0, 0, 5});
    // The frame with the coin 5 units away lets the physics step see the contact end. If the coin
    // were moved off and back between two frames, no new contact would be seen.
    Engine::HeadlessLoop::RunFrames(*scene, 1);
    coin.GetTransform().SetPosition({0, 0, 0});
    Engine::HeadlessLoop::RunFrames(*scene, 1);
    EXPECT_EQ(emitted, "Coin Coin ");
}

}  // namespace
