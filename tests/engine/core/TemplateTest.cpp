/*
 * Checks how a Template becomes a live tree: its builder fills in a root, an optional callback
 * sees the result, and only then do the components wake. The fixture's template builds three
 * objects, one of them inactive, whose recorders share one journal, so the order of callback,
 * Awake, OnEnable and Start can be compared line by line. Further tests nest and extend templates,
 * and change or destroy one copy to see that the other keeps its own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/host/HeadlessLoop.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

using Lines = std::vector<std::string>;

struct Speed : Component {
    explicit Speed(float initial) : value(initial) {}
    float value;
};

class Instantiation : public ::testing::Test {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }

    // Unit: root (Recorder "unit", Speed 3), child Arm (Recorder "arm"), inactive child Hidden.
    Template unit{"Unit", [this](GameObject& root) {
                      // The builder runs at each Instantiate and not at this point, so it may use
                      // `journal` although that member is declared further down.
                      root.AddComponent<Recorder>(journal, "unit");
                      root.AddComponent<Speed>(3.0f);
                      Scene& s = root.GetScene();
                      GameObject& arm = s.CreateGameObject("Arm", &root.GetTransform());
                      arm.AddComponent<Recorder>(journal, "arm");
                      arm.GetTransform().SetLocalPosition({0, 1, 0});
                      GameObject& hidden = s.CreateGameObject("Hidden", &root.GetTransform());
                      // Switched off before its recorder is added, so that recorder does not wake;
                      // the tests expect no "hidden" line.
                      hidden.SetActive(false);
                      hidden.AddComponent<Recorder>(journal, "hidden");
                  }};

    Journal journal;
    Scene scene;
};

TEST_F(Instantiation, BeforeAwakeSeesTheWholeTreeBeforeAnyAwake) {
    GameObject& root = scene.Instantiate(unit, nullptr, [&](GameObject& r) {
        journal.Mark("beforeAwake");
        for (Component* c : r.GetComponentsInChildren<Component>(true)) {
            EXPECT_FALSE(c->IsActiveAndEnabled());
        }
        // Counts unit, arm and hidden: the argument `true` includes the inactive child.
        EXPECT_EQ(r.GetComponentsInChildren<Recorder>(true).size(), 3u);
        r.GetComponent<Speed>()->value = 7.0f;  // what an injector would do
    });
    EXPECT_EQ(root.GetName(), "Unit");
    // The parent wakes before its child, with Awake and OnEnable paired per component.
    EXPECT_EQ(journal.Take(), (Lines{"-- beforeAwake", "unit:Awake", "unit:OnEnable", "arm:Awake",
                                     "arm:OnEnable"}));
    EXPECT_FLOAT_EQ(root.GetComponent<Speed>()->value, 7.0f);
    HeadlessLoop::Step(scene);
    EXPECT_EQ(journal.Take(), (Lines{"unit:Start", "arm:Start", "unit:Update", "arm:Update",
                                     "unit:LateUpdate", "arm:LateUpdate"}));
}

TEST_F(Instantiation, NestedTemplatesWakeWithTheOuterTree) {
    const Template squad{"Squad", [&](GameObject& root) {
                             root.AddComponent<Recorder>(journal, "squad");
                             // Called inside another builder, so this inner tree must not wake by
                             // itself. Its Awake lines come only after the outer callback has run.
                             root.GetScene().Instantiate(unit, &root.GetTransform());
                         }};
    // The added step comes on top of squad's builder; the "squad" lines expected below show that
    // the base still runs for the variant.
    const Template elite =
        squad.Extend("Elite", [](GameObject& root) { root.AddComponent<Speed>(9.0f); });
    GameObject& root =
        scene.Instantiate(elite, nullptr, [&](GameObject&) { journal.Mark("beforeAwake"); });
    EXPECT_EQ(journal.Take(), (Lines{"-- beforeAwake", "squad:Awake", "squad:OnEnable",
                                     "unit:Awake", "unit:OnEnable", "arm:Awake", "arm:OnEnable"}));
    EXPECT_EQ(root.GetName(), "Elite");
    // The nested unit carries a Speed of 3, so reading 9 proves this is the component the variant
    // put on the root.
    EXPECT_FLOAT_EQ(root.GetComponent<Speed>()->value, 9.0f);
    EXPECT_NE(root.GetTransform().Find("Unit/Arm"), nullptr);

    // The base is unchanged by the variant.
    GameObject& plain = scene.Instantiate(squad);
    EXPECT_EQ(plain.GetComponent<Speed>(), nullptr);
}

TEST_F(Instantiation, CopiesAreIndependentTrees) {
    Transform& holder = scene.CreateGameObject("holder").GetTransform();
    holder.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // Rotation and scale on the holder make a mix-up of local and world pose visible: taken as
    // local, (5, 0, 5) would be scaled to (10, 0, 10) and turned to (10, 0, -10).
    holder.SetLocalScale({2, 2, 2});
    GameObject& one = scene.Instantiate(unit, {5, 0, 5}, Quaternion::Identity, &holder);
    GameObject& two = scene.Instantiate(unit, {-5, 0, 0}, Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(one.GetTransform().GetParent(), &holder);
    EXPECT_NEAR(glm::length(one.GetTransform().Position() - glm::vec3(5, 0, 5)), 0.0f, 1e-4f);
    EXPECT_LT(Quaternion::Angle(one.GetTransform().Rotation(), Quaternion::Identity), 0.05f);
    EXPECT_NEAR(glm::length(two.GetTransform().Position() - glm::vec3(-5, 0, 0)), 0.0f, 1e-4f);

    one.GetComponent<Speed>()->value = 1.0f;
    one.GetTransform().Find("Arm")->SetLocalPosition({0, 9, 0});
    // Still the 3 given by the builder, although the other copy was set to 1.
    EXPECT_FLOAT_EQ(two.GetComponent<Speed>()->value, 3.0f);
    EXPECT_FLOAT_EQ(two.GetTransform().Find("Arm")->LocalPosition().y, 1.0f);

    auto& twoArm = *two.GetTransform().Find("Arm")->GetGameObject().GetComponent<Recorder>();
    Destroy(one);
    HeadlessLoop::RunFrames(scene, 2);
    // Both copies are named "Unit", so finding `two` here shows that `one` has left the scene.
    EXPECT_EQ(scene.Find("Unit"), &two);
    EXPECT_EQ(twoArm.updates, 2);
    EXPECT_EQ(holder.ChildCount(), 0);
}

}  // namespace
