/*
 * Checks what happens in one scene frame and in which order, by letting recorders and frame-event
 * handlers write lines into one shared journal and comparing them after a Step. Tests steer a
 * frame through a recorder's onUpdate or onDestroy callback, which creates, destroys or switches
 * objects while the scene is walking them. Take hands over the collected lines and starts afresh,
 * so a Take placed before Step drops the setup lines. Count looks at the lines gathered since the
 * last Take and leaves them in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

using Lines = std::vector<std::string>;

class SceneFrame : public ::testing::Test {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
    // Handlers subscribed by a test capture the fixture, so they must be gone before it is; a
    // leftover one would write to a dead journal when a later test runs a frame.
    void TearDown() override { FrameEvents::Clear(); }

    void Step() { HeadlessLoop::Step(scene); }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }

    // Must stay declared before the scene: members are destroyed in reverse order, and recorders
    // can still write to the journal while the scene goes away.
    Journal journal;
    Scene scene;
};

TEST_F(SceneFrame, PhasesAndScriptStepsRunInFrameOrder) {
    // The "ev:" prefix keeps these two handlers apart from the recorder's own Update and
    // LateUpdate lines.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"},          {FramePhase::Physics, "Physics"},
        {FramePhase::Update, "ev:Update"},     {FramePhase::Timers, "Timers"},
        {FramePhase::Tweens, "Tweens"},        {FramePhase::LateUpdate, "ev:LateUpdate"},
        {FramePhase::EndOfFrame, "EndOfFrame"}};
    for (const auto& [phase, label] : phases) {
        // The init-capture copies a pointer to a string literal, so the handler stays valid after
        // the loop variable is gone. A structured binding cannot be captured by its bare name
        // before C++20.
        FrameEvents::Subscribe(phase, [this, label = label] { journal.Write(label); });
    }
    GameObject& go = scene.CreateGameObject("a");
    auto& r = go.AddComponent<Recorder>(journal, "r");
    // The object asks for its end during Update but still gets its LateUpdate. OnDisable and
    // OnDestroy follow after the LateUpdate handlers and before the EndOfFrame ones.
    r.onUpdate = [](Recorder& self) { Destroy(self.GetGameObject()); };
    // Drops the Awake and OnEnable lines of the setup, so the comparison covers the frame alone.
    journal.Take();
    Step();
    EXPECT_EQ(journal.Take(),
              (Lines{"Input", "Physics", "r:Start", "r:Update", "ev:Update", "Timers", "Tweens",
                     "r:LateUpdate", "ev:LateUpdate", "r:OnDisable", "r:OnDestroy", "EndOfFrame"}));
}

TEST_F(SceneFrame, DestroyIsDeferredExactlyOnceAndNotifiesListeners) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    GameObject& grandchild = scene.CreateGameObject("grandchild", &child.GetTransform());
    auto& parentRecorder = parent.AddComponent<Recorder>(journal, "p");
    // Created after the parent, so its Update comes later in the same pass, when the parent has
    // already asked to be destroyed.
    auto& watcher = scene.CreateGameObject("watcher").AddComponent<Recorder>(journal, "w");
    Lines freedOrder;
    // The listeners call GetName on the object being destroyed, so its name must still be readable
    // when they run.
    for (GameObject* go : {&parent, &child, &grandchild}) {
        go->AddDestroyListener([&freedOrder, go] { freedOrder.push_back(go->GetName()); });
    }
    // Tokens are taken up front because they can still be asked after the objects are freed, when
    // the references may no longer be used.
    const AliveToken parentToken = parent.GetAliveToken();
    const AliveToken grandToken = grandchild.GetAliveToken();
    const AliveToken componentToken = parentRecorder.GetAliveToken();

    // Destroyed from inside Update, several times, by itself and by another object.
    parentRecorder.onUpdate = [&](Recorder&) {
        Destroy(parent);
        Destroy(parent);
        Destroy(child);
    };
    bool sawParentInLateFrame = false;
    watcher.onUpdate = [&](Recorder&) {
        Destroy(parent);
        sawParentInLateFrame = scene.Find("parent") == &parent && parentToken.IsAlive() &&
                               parent.GetComponent<Recorder>() == &parentRecorder;
    };
    const int before = scene.ObjectCount();
    Step();
    EXPECT_TRUE(sawParentInLateFrame);  // still there for the rest of the frame
    EXPECT_EQ(Count("p:OnDestroy"), 1);
    EXPECT_EQ(Count("p:LateUpdate"), 1);
    EXPECT_FALSE(parentToken.IsAlive());
    EXPECT_FALSE(grandToken.IsAlive());
    EXPECT_FALSE(componentToken.IsAlive());
    // Children go before their parents, and each name appears once despite four requests: three
    // for the parent and one for the child.
    EXPECT_EQ(freedOrder, (Lines{"grandchild", "child", "parent"}));
    // Four objects existed before the step; the parent takes its child and grandchild with it, so
    // only the watcher remains.
    EXPECT_EQ(scene.ObjectCount(), before - 3);
    EXPECT_EQ(scene.Find("parent", true), nullptr);
    watcher.onUpdate = nullptr;  // `parent` is freed now
    Step();
    EXPECT_EQ(Count("p:OnDestroy"), 1);
    EXPECT_EQ(Count("w:Update"), 2);
}

TEST_F(SceneFrame, DestroyingOneComponentLeavesTheRest) {
    GameObject& go = scene.CreateGameObject("a");
    auto& first = go.AddComponent<Recorder>(journal, "first");
    go.AddComponent<Recorder>(journal, "second");
    // Even outside a frame the destruction waits for the next Step, where this component still
    // gets its Update. That is why its count below is 1 and not 0.
    Destroy(first);
    Step();
    EXPECT_TRUE(go.IsAlive());
    ASSERT_EQ(go.GetComponents<Recorder>().size(), 1u);
    Step();
    EXPECT_EQ(Count("first:OnDestroy"), 1);
    EXPECT_EQ(Count("first:Update"), 1);
    EXPECT_EQ(Count("second:Update"), 2);
}

TEST_F(SceneFrame, DestroysRequestedByOnDestroyRunInTheSameStep) {
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    // The requests form a chain: a's OnDestroy asks for b, and b's OnDestroy creates an object, so
    // new work arrives while the destroy step is already running.
    a.AddComponent<Recorder>(journal, "a").onDestroy = [&b](Recorder&) { Destroy(b); };
    b.AddComponent<Recorder>(journal, "b").onDestroy = [this](Recorder&) {
        // A callback that creates an object in the destroy step: it lives on.
        scene.CreateGameObject("born-late").AddComponent<Recorder>(journal, "late");
    };
    Destroy(a);
    Step();
    EXPECT_EQ(Count("a:OnDestroy"), 1);
    EXPECT_EQ(Count("b:OnDestroy"), 1);
    // Both a and b are gone after a single Step, and the one object left is "born-late".
    EXPECT_EQ(scene.ObjectCount(), 1);
    Step();
    // The object was born in the destroy step of the first frame, so its first Update falls in the
    // second.
    EXPECT_EQ(Count("late:Update"), 1);
}

// Spawners create and destroy objects inside Update while the scene iterates; the newborn must
// not run in their first frame and nothing may touch freed memory (AddressSanitizer).
TEST_F(SceneFrame, CreatingAndDestroyingDuringUpdateIsSafe) {
    std::vector<GameObject*> spawned;
    int spawnedUpdatesInBirthFrame = 0;
    long long frame = 0;
    auto& spawner = scene.CreateGameObject("spawner").AddComponent<Recorder>(journal, "s");
    spawner.onUpdate = [&](Recorder&) {
        // These objects were born in the previous frame and are freed at the end of this one. The
        // list must therefore be emptied at once, or the next frame would use dangling pointers.
        for (GameObject* old : spawned) Destroy(*old);
        spawned.clear();
        for (int i = 0; i < 3; ++i) {
            GameObject& go = scene.CreateGameObject("spawn");
            auto& r = go.AddComponent<Recorder>(journal, "spawn");
            // Copied into the callbacks while `frame` is captured by reference, so comparing the
            // two tells whether a call comes in the frame of creation.
            const long long birth = frame;
            r.onUpdate = [&, birth](Recorder&) {
                if (frame == birth) ++spawnedUpdatesInBirthFrame;
            };
            // A component added to an existing, later object during Update.
            scene.Find("tail")->AddComponent<Recorder>(journal, "tail-extra").onUpdate =
                [&, birth](Recorder& self) {
                    if (frame == birth) ++spawnedUpdatesInBirthFrame;
                    // Removes itself after one Update; otherwise the extras would pile up and the
                    // counts below would grow with each frame.
                    Destroy(self);
                };
            spawned.push_back(&go);
        }
    };
    // Created after the spawner, so this object is still ahead in the walk when the spawner adds
    // components to it.
    auto& tail = scene.CreateGameObject("tail").AddComponent<Recorder>(journal, "tail");
    // A component that adds to its own object while the scene walks that object's list.
    tail.onUpdate = [&](Recorder& self) {
        self.GetGameObject().AddComponent<Recorder>(journal, "self-extra").onUpdate =
            [](Recorder& extra) { Destroy(extra); };
    };
    // The loop counter is the outer `frame`, which the callbacks read to know the current frame.
    for (frame = 0; frame < 20; ++frame) Step();
    EXPECT_EQ(spawnedUpdatesInBirthFrame, 0);
    // Twenty frames make twenty batches of three. A batch gets its single Update in the frame
    // after its birth, even though the spawner has just asked for its destruction; the batch of
    // frame 19 gets none, which leaves 19 * 3 = 57.
    EXPECT_EQ(Count("spawn:Update"), 19 * 3);
    EXPECT_EQ(Count("spawn:OnDestroy"), 19 * 3);
    EXPECT_EQ(Count("tail-extra:Update"), 19 * 3);
    EXPECT_EQ(Count("self-extra:Update"), 19);
    // The spawner and the tail stay, plus the last batch of three that nobody has destroyed yet: 5
    // objects.
    EXPECT_EQ(scene.ObjectCount(), 2 + 3);
}

// Start runs for every pending component before any Update; one added from a Start (to an
// object later in the walk) must still wait for the next frame.
TEST_F(SceneFrame, ComponentAddedDuringStartWaitsForTheNextFrame) {
    auto& first = scene.CreateGameObject("first").AddComponent<Recorder>(journal, "first");
    GameObject& later = scene.CreateGameObject("later");
    bool added = false;
    struct Adder : Component {
        // Must be set before the first Step, because Start calls it unchecked and an empty
        // std::function throws std::bad_function_call.
        std::function<void()> onStart;

    protected:
        void Start() override { onStart(); }
    };
    // The adder sits on "first", so when its Start runs the walk has not yet reached "later".
    first.GetGameObject().AddComponent<Adder>().onStart = [&] {
        if (added) return;
        added = true;
        later.AddComponent<Recorder>(journal, "new");
    };
    journal.Take();
    Step();
    // The new component wakes at once, inside the start walk, but gets neither Start, Update nor
    // LateUpdate in this frame.
    EXPECT_EQ(journal.Take(), (Lines{"first:Start", "new:Awake", "new:OnEnable", "first:Update",
                                     "first:LateUpdate"}));
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"new:Start", "first:Update", "new:Update", "first:LateUpdate",
                                     "new:LateUpdate"}));
}

// The start walk is skipped while nothing waits for its Start; a component that becomes
// active and enabled after settled frames (from an Update, from outside a frame, or with its
// object) still starts at the next frame's start walk, before any Update.
TEST_F(SceneFrame, ComponentsEnabledAfterSettledFramesStillStart) {
    auto& early = scene.CreateGameObject("early").AddComponent<Recorder>(journal, "early");
    auto& late = scene.CreateGameObject("late").AddComponent<Recorder>(journal, "late");
    // Disabled before its first Step, so its Start stays pending through the settled frames.
    late.SetEnabled(false);
    GameObject& sleeper = scene.CreateGameObject("sleeper");
    // Switched off before the component is added, which holds back Awake as well as OnEnable until
    // the object is activated.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(journal, "sleeper");
    Step();
    Step();
    early.onUpdate = [&](Recorder&) {
        early.onUpdate = nullptr;
        late.SetEnabled(true);
    };
    journal.Take();
    Step();
    // LateUpdate is withheld along with Update: a component without its Start gets neither.
    EXPECT_EQ(journal.Take(), (Lines{"early:Update", "late:OnEnable", "early:LateUpdate"}))
        << "enabled after the start walk: no Update before its Start on the next frame";
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"late:Start", "early:Update", "late:Update",
                                     "early:LateUpdate", "late:LateUpdate"}));
    sleeper.SetActive(true);
    // Activation outside a frame wakes the component immediately; only Start waits for the next
    // Step.
    EXPECT_EQ(journal.Take(), (Lines{"sleeper:Awake", "sleeper:OnEnable"}));
    Step();
    EXPECT_EQ(journal.Take(),
              (Lines{"sleeper:Start", "early:Update", "late:Update", "sleeper:Update",
                     "early:LateUpdate", "late:LateUpdate", "sleeper:LateUpdate"}));
}

TEST_F(SceneFrame, DeactivationDuringUpdateSkipsLaterObjectsAndStopsStart) {
    auto& first = scene.CreateGameObject("first").AddComponent<Recorder>(journal, "first");
    GameObject& second = scene.CreateGameObject("second");
    second.AddComponent<Recorder>(journal, "second");
    auto& third = scene.CreateGameObject("third").AddComponent<Recorder>(journal, "third");
    first.onUpdate = [&](Recorder&) {
        second.SetActive(false);
        third.SetEnabled(false);
    };
    journal.Take();
    Step();
    // The start walk is over when "first" switches the other two off, so their Start lines remain.
    // OnDisable comes at once, and neither of them gets an Update or LateUpdate.
    EXPECT_EQ(journal.Take(), (Lines{"first:Start", "second:Start", "third:Start", "first:Update",
                                     "second:OnDisable", "third:OnDisable", "first:LateUpdate"}));
}

TEST_F(SceneFrame, ImmediateDestroyAndClearRefuseToRunInsideAFrame) {
    auto& r = scene.CreateGameObject("a").AddComponent<Recorder>(journal, "r");
    bool threw = false;
    r.onUpdate = [&](Recorder& self) {
        try {
            DestroyImmediate(self.GetGameObject());
        } catch (const std::logic_error&) {
            threw = true;
        }
        EXPECT_THROW(scene.Clear(), std::logic_error);
        // A frame cannot be started from within a frame; the call must throw instead of nesting a
        // second walk.
        EXPECT_THROW(scene.Frame(), std::logic_error);
    };
    Step();
    EXPECT_TRUE(threw);
    r.onUpdate = nullptr;
    // Taken before the object is destroyed, since `r` dangles afterwards.
    const AliveToken token = r.GetAliveToken();
    // Outside a frame the same call works right away, with no Step needed before the checks.
    DestroyImmediate(r.GetGameObject());
    EXPECT_FALSE(token.IsAlive());
    EXPECT_EQ(Count("r:OnDestroy"), 1);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

}  // namespace
