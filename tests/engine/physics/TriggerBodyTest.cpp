#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerSystem.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace Engine;

namespace {

using Lines = std::vector<std::string>;

// Writes "object.tag<other collider's object>" for every enter it receives.
class EnterLog : public Component {
public:
    EnterLog(Lines& lines, std::string tag) : _lines(lines), _tag(std::move(tag)) {}
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        _lines.push_back(GetGameObject().GetName() + "." + _tag + "<" +
                         other.GetGameObject().GetName());
        if (onEnter) onEnter(other);
    }

private:
    Lines& _lines;
    std::string _tag;
};

// A runner (a body with a solid sphere) and a coin (a trigger sphere) ahead of it on z.
class Triggers : public EngineTest::PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        runner = &Place("runner", {0, 0, 0});
        runner->AddComponent<TriggerBody>();
        runnerCollider = &runner->AddComponent<SphereCollider>(0.5f);
        runnerLog = &runner->AddComponent<EnterLog>(lines, "log");
        coinCollider = &Sphere("coin", {0, 0, 5}, 0.5f, true);
        coin = &coinCollider->GetGameObject();
        coinLog = &coin->AddComponent<EnterLog>(lines, "log");
    }
    Lines StepAt(float z) {
        runner->GetTransform().SetPosition({0, 0, z});
        Step();
        return std::exchange(lines, {});
    }

public:  // the case tables below arrange the scene through these
    Lines lines;
    GameObject* runner = nullptr;
    SphereCollider* runnerCollider = nullptr;
    EnterLog* runnerLog = nullptr;
    GameObject* coin = nullptr;
    SphereCollider* coinCollider = nullptr;
    EnterLog* coinLog = nullptr;
};

const Lines kBothEnter{"runner.log<coin", "coin.log<runner"};

TEST_F(Triggers, EnterFiresOnceWhenOverlapStartsAndAgainAfterReentry) {
    struct Row {
        float z;
        Lines expected;
    };
    const Row rows[] = {
        {0.0f, {}},         {3.99f, {}}, {4.0f, kBothEnter},               // exactly touching
        {4.5f, {}},         {5.0f, {}},  {6.0f, {}},         {6.01f, {}},  // apart
        {5.5f, kBothEnter}, {5.5f, {}},  {20.0f, {}},        {5.0f, kBothEnter},
    };
    for (const Row& row : rows) EXPECT_EQ(StepAt(row.z), row.expected) << "z = " << row.z;
}

TEST_F(Triggers, EveryLiveComponentOfBothObjectsHearsTheOtherCollider) {
    auto& second = runner->AddComponent<EnterLog>(lines, "second");
    auto& disabled = runner->AddComponent<EnterLog>(lines, "disabled");
    disabled.SetEnabled(false);
    // The body's collider sits on a child: the body's object is told, not the child.
    runnerCollider->SetEnabled(false);
    GameObject& hitbox = Place("hitbox", {0, 0, 0}, runner);
    hitbox.AddComponent<BoxCollider>();
    hitbox.AddComponent<EnterLog>(lines, "child");
    (void)second;
    EXPECT_EQ(StepAt(4.5f), (Lines{"runner.log<coin", "runner.second<coin", "coin.log<hitbox"}));
}

// Which pairs take part at all.
TEST_F(Triggers, PairsNeedATriggerAndTwoDifferentTrees) {
    struct Row {
        const char* name;
        std::function<void(Triggers&)> arrange;
        Lines expected;
    };
    const Row rows[] = {
        {"solid against solid", [](Triggers& t) { t.coinCollider->SetIsTrigger(false); }, {}},
        {"trigger body against solid",
         [](Triggers& t) {
             t.coinCollider->SetIsTrigger(false);
             t.runnerCollider->SetIsTrigger(true);
         },
         kBothEnter},
        {"two triggers without a body",
         [](Triggers& t) {
             t.runner->GetComponent<TriggerBody>()->SetEnabled(false);
             t.runnerCollider->SetIsTrigger(true);
         },
         {}},
        {"own child trigger",
         [](Triggers& t) {
             t.coin->GetTransform().SetParent(&t.runner->GetTransform());
             t.coin->GetTransform().SetLocalPosition({0, 0, 0});
         },
         {}},
        {"layer outside the collision mask",
         [](Triggers& t) {
             t.coin->SetLayer(4);
             t.runner->GetComponent<TriggerBody>()->SetCollisionMask(~LayerMask::GetMask({4}));
         },
         {}},
        {"layer inside the collision mask",
         [](Triggers& t) {
             t.coin->SetLayer(4);
             t.runner->GetComponent<TriggerBody>()->SetCollisionMask(LayerMask::GetMask({4}));
         },
         kBothEnter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene.Clear();
        SetUp();
        row.arrange(*this);
        EXPECT_EQ(StepAt(4.5f), row.expected);
        EXPECT_EQ(StepAt(4.6f), Lines{});
    }
}

// Each way of taking a side out, applied before the overlap and while overlapping: out of the
// game it hears nothing; back in while overlapping, the pair fires again.
TEST_F(Triggers, DisabledCollidersAndInactiveObjectsTakeNoPart) {
    struct Row {
        const char* name;
        std::function<void(Triggers&, bool)> setIn;
    };
    const Row rows[] = {
        {"coin collider disabled", [](Triggers& t, bool in) { t.coinCollider->SetEnabled(in); }},
        {"coin inactive", [](Triggers& t, bool in) { t.coin->SetActive(in); }},
        {"runner collider disabled",
         [](Triggers& t, bool in) { t.runnerCollider->SetEnabled(in); }},
        {"runner inactive", [](Triggers& t, bool in) { t.runner->SetActive(in); }},
        {"body disabled",
         [](Triggers& t, bool in) { t.runner->GetComponent<TriggerBody>()->SetEnabled(in); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene.Clear();
        SetUp();
        row.setIn(*this, false);
        EXPECT_EQ(StepAt(4.5f), Lines{});
        row.setIn(*this, true);
        EXPECT_EQ(StepAt(4.5f), kBothEnter);
        EXPECT_EQ(StepAt(4.6f), Lines{});
        row.setIn(*this, false);
        EXPECT_EQ(StepAt(4.7f), Lines{});
        EXPECT_EQ(TriggerSystem::Get().ContactCount(), 0);
        row.setIn(*this, true);
        EXPECT_EQ(StepAt(4.8f), kBothEnter);
    }
}

TEST_F(Triggers, CallbacksThatDestroyTheOtherSideAreSafe) {
    // Three coins entered in one step; the first enter destroys every coin and the runner.
    Sphere("coin2", {0, 0, 5.2f}, 0.5f, true);
    Sphere("coin3", {0, 0, 5.4f}, 0.5f, true);
    runnerLog->onEnter = [this](Collider& other) {
        Destroy(other.GetGameObject());
        for (const char* name : {"coin", "coin2", "coin3"}) {
            if (GameObject* c = scene.Find(name)) Destroy(*c);
        }
        Destroy(*runner);
    };
    coinLog->onEnter = [](Collider& other) { Destroy(other.GetGameObject()); };
    const Lines entered = StepAt(4.5f);
    // Destroy waits for the end of the frame, so every pair of this step is still reported.
    EXPECT_EQ(entered, (Lines{"runner.log<coin", "coin.log<runner", "runner.log<coin2",
                              "runner.log<coin3"}));
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_EQ(TriggerSystem::Get().ContactCount(), 0);
    HeadlessLoop::RunFrames(scene, 3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Triggers, PairsTakenOutByACallbackAreNotReported) {
    SphereCollider& coin2 = Sphere("coin2", {0, 0, 5.2f}, 0.5f, true);
    auto& second = runner->AddComponent<EnterLog>(lines, "second");
    (void)second;
    // Runner's first component deactivates coin2 when the first coin arrives and disables the
    // first coin's collider: the rest of that enter and coin2's whole enter are dropped.
    runnerLog->onEnter = [&](Collider& other) {
        if (&other != coinCollider) return;
        coin2.GetGameObject().SetActive(false);
        coinCollider->SetEnabled(false);
    };
    EXPECT_EQ(StepAt(4.5f), (Lines{"runner.log<coin"}));
    EXPECT_EQ(TriggerSystem::Get().ContactCount(), 0);
    // Back in, while still overlapping: both are new pairs again, found in enable order.
    runnerLog->onEnter = nullptr;
    coinCollider->SetEnabled(true);
    coin2.GetGameObject().SetActive(true);
    EXPECT_EQ(StepAt(4.6f), (Lines{"runner.log<coin", "runner.second<coin", "coin.log<runner",
                                   "runner.log<coin2", "runner.second<coin2"}));
}

TEST_F(Triggers, TwoBodiesMeetOnceWithEachBodyObjectTold) {
    coin->AddComponent<TriggerBody>();
    GameObject& child = Place("coinChild", {0, 0, 0}, coin);
    child.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.2f)).SetIsTrigger(true);
    child.GetTransform().SetLocalPosition({0, 0, 3});  // out of reach
    EXPECT_EQ(StepAt(4.5f), kBothEnter);
    EXPECT_EQ(StepAt(4.5f), Lines{});
    EXPECT_EQ(TriggerSystem::Get().ContactCount(), 1);
    EXPECT_EQ(StepAt(7.7f), (Lines{"runner.log<coinChild", "coin.log<runner"}));
}

// A projectile moving 3 units a frame crosses a 0.2-thick wall between two frames.
TEST_F(Triggers, SweepCatchesAFastMoverThatJumpsAThinVolume) {
    struct Row {
        const char* name;
        bool sweep;
        bool resetBeforeJump;
        std::vector<int> enterSteps;
    };
    const Row rows[] = {
        {"without sweep", false, false, {}},
        {"with sweep", true, false, {2}},
        {"teleport reset", true, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scene.Clear();
        lines.clear();
        Box("wall", {0, 0, 5}, {4, 4, 0.2f}, true)
            .GetGameObject()
            .AddComponent<EnterLog>(lines, "log");
        GameObject& shot = Place("shot", {0, 0, 0});
        auto& body = shot.AddComponent<TriggerBody>();
        body.SetSweep(row.sweep);
        shot.AddComponent<SphereCollider>(0.1f);
        std::vector<int> entered;
        const float path[] = {0.0f, 3.0f, 6.0f, 9.0f};
        for (int i = 0; i < 4; ++i) {
            if (row.resetBeforeJump) body.ResetSweep();
            shot.GetTransform().SetPosition({0.5f, 0, path[i]});
            Step();
            if (!lines.empty()) entered.push_back(i);
            lines.clear();
        }
        EXPECT_EQ(entered, row.enterSteps);
    }
}

}  // namespace
