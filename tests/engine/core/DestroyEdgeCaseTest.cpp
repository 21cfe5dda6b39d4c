// Destruction and lifecycle under hostile callbacks: objects that move or spawn while dying,
// listeners that remove each other, immediate destruction from inside a hook, failing builds.
#include <gtest/gtest.h>

#include <stdexcept>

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

class DestroyEdgeCase : public ::testing::Test {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
    void Step() { HeadlessLoop::Step(scene); }
    Journal journal;  // outlives the scene, whose destructor still writes to it
    Scene scene;
};

TEST_F(DestroyEdgeCase, AnObjectThatLeavesItsTreeInItsOwnOnDestroyIsStillFreed) {
    GameObject& parent = scene.CreateGameObject("P");
    GameObject& child = scene.CreateGameObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "c").onDestroy = [](Recorder& r) {
        r.GetTransform().SetParent(nullptr);
    };
    Destroy(parent);
    Step();
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_EQ(scene.Find("C"), nullptr);
}

TEST_F(DestroyEdgeCase, AChildSpawnedUnderAnAlreadyDestroyedTreeGetsItsCallbacks) {
    GameObject& first = scene.CreateGameObject("First");
    GameObject& second = scene.CreateGameObject("Second");
    Transform* deadParent = &first.GetTransform();
    second.AddComponent<Recorder>(journal, "second").onDestroy = [&](Recorder&) {
        scene.CreateGameObject("fx", deadParent).AddComponent<Recorder>(journal, "fx");
    };
    Destroy(first);
    Destroy(second);
    Step();
    const auto lines = journal.Take();
    auto count = [&](const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    };
    // Whatever woke must also be put to rest before it is freed (a subscription made in
    // OnEnable and dropped in OnDisable would otherwise dangle).
    EXPECT_EQ(count("fx:OnEnable"), count("fx:OnDisable"));
    EXPECT_EQ(count("fx:Awake"), count("fx:OnDestroy"));
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(DestroyEdgeCase, AComponentAddedToADestroyedObjectNeverWakes) {
    GameObject& go = scene.CreateGameObject("X");
    go.AddDestroyListener([&] { go.AddComponent<Recorder>(journal, "late"); });
    Destroy(go);
    Step();
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST(DestroyListeners, AListenerRemovedByAnEarlierOneDoesNotRun) {
    Scene scene;
    GameObject& go = scene.CreateGameObject("X");
    Object::ListenerId second = 0;
    int runs = 0;
    go.AddDestroyListener([&] { go.RemoveDestroyListener(second); });
    second = go.AddDestroyListener([&] { ++runs; });
    go.AddDestroyListener([&] { runs += 10; });
    DestroyImmediate(go);
    EXPECT_EQ(runs, 10);
}

TEST_F(DestroyEdgeCase, DestroyImmediateFromInsideAHookIsRefused) {
    GameObject& go = scene.CreateGameObject("X");
    go.SetActive(false);
    bool refused = false;
    auto& hostile = go.AddComponent<Recorder>(journal, "hostile");
    hostile.onAwake = [&](Recorder& r) {
        try {
            DestroyImmediate(r);  // would free the component under the code that woke it
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    go.SetActive(true);  // Awake runs here, outside any frame
    EXPECT_TRUE(refused);
    EXPECT_TRUE(hostile.IsAlive()) << "the component must survive its own hook";
    Destroy(hostile);  // the deferred form still works
    Step();
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

TEST_F(DestroyEdgeCase, ATemplateWhoseBuildThrowsLeavesNothingBehind) {
    const Template broken("Broken", [](GameObject& root) {
        root.GetScene().CreateGameObject("part", &root.GetTransform());
        throw std::runtime_error("bad designer data");
    });
    EXPECT_THROW(scene.Instantiate(broken), std::runtime_error);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_EQ(scene.Find("Broken", true), nullptr);

    const Template injectedBadly("Injected", [](GameObject&) {});
    EXPECT_THROW(scene.Instantiate(injectedBadly, nullptr,
                                   [](GameObject&) { throw std::logic_error("no binding"); }),
                 std::logic_error);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

}  // namespace
