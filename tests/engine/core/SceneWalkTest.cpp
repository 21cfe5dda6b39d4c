// The script passes walk only the objects that may want a call, yet every call a walk over all
// objects would make still comes, in creation order: objects that stop wanting calls, go
// inactive or only get a component late keep their place among the others.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// No per-frame hook of its own.
class Idle : public Component {};

// Start of its own, no Update: it must still start when its object is late to the walk.
class StartsOnly : public Component {
public:
    explicit StartsOnly(Journal& journal) : _journal(journal) {}

protected:
    void Start() override { _journal.Write("StartsOnly:Start"); }

private:
    Journal& _journal;
};

// An Update declared halfway down the class tree.
class Ticking : public Component {
public:
    explicit Ticking(Journal& journal) : _journal(journal) {}

protected:
    void Update() override { _journal.Write(GetName() + ":Tick"); }

private:
    Journal& _journal;
};
class TickingLeaf : public Ticking {
public:
    using Ticking::Ticking;
};

class SceneWalk : public ::testing::Test {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
    void TearDown() override { FrameEvents::Clear(); }

    void Steps(int n) { HeadlessLoop::RunFrames(scene, n); }
    // Only the Update and LateUpdate lines of the next frame.
    Lines FrameCalls() {
        journal.Take();
        Steps(1);
        Lines calls;
        for (const std::string& line : journal.Take()) {
            if (line.ends_with(":Update") || line.ends_with(":LateUpdate") ||
                line.ends_with(":Tick") || line.ends_with(":Start")) {
                calls.push_back(line);
            }
        }
        return calls;
    }
    GameObject& Make(const std::string& name) {
        GameObject& go = scene.CreateGameObject(name);
        go.AddComponent<Idle>();
        return go;
    }

    Journal journal;
    Scene scene;
};

TEST_F(SceneWalk, ComponentsArrivingLateRunInCreationOrder) {
    GameObject& first = Make("first");
    GameObject& second = Make("second");
    GameObject& third = Make("third");
    Steps(3);  // all three turn out to want no calls
    third.AddComponent<Recorder>(journal, "third");
    first.AddComponent<Recorder>(journal, "first");
    second.AddComponent<StartsOnly>(journal);
    EXPECT_EQ(FrameCalls(), (Lines{"first:Start", "StartsOnly:Start", "third:Start", "first:Update",
                                   "third:Update", "first:LateUpdate", "third:LateUpdate"}));
    EXPECT_EQ(FrameCalls(),
              (Lines{"first:Update", "third:Update", "first:LateUpdate", "third:LateUpdate"}));

    GameObject& leaf = Make("leaf");
    leaf.AddComponent<TickingLeaf>(journal);
    Steps(2);
    EXPECT_EQ(FrameCalls(), (Lines{"first:Update", "third:Update", "leaf:Tick", "first:LateUpdate",
                                   "third:LateUpdate"}))
        << "an Update inherited from a class between the type and Component still runs";
}

TEST_F(SceneWalk, AnObjectActivatedDuringAPassIsReachedIfItsPlaceIsStillAhead) {
    GameObject& before = Make("before");
    auto& early = before.AddComponent<Recorder>(journal, "before");
    GameObject& trigger = Make("trigger");
    auto& switcher = trigger.AddComponent<Recorder>(journal, "trigger");
    GameObject& after = Make("after");
    auto& late = after.AddComponent<Recorder>(journal, "after");
    Steps(1);  // everything has started
    before.SetActive(false);
    after.SetActive(false);
    Steps(2);  // both have left the walk
    ASSERT_EQ(early.updates + late.updates, 2);

    switcher.onUpdate = [&](Recorder&) {
        before.SetActive(true);
        after.SetActive(true);
        switcher.onUpdate = nullptr;
    };
    journal.Take();
    Steps(1);
    const Lines frame = journal.Take();
    const Lines expected{"trigger:Update",  "before:OnEnable",   "after:OnEnable",
                         "after:Update",    "before:LateUpdate", "trigger:LateUpdate",
                         "after:LateUpdate"};
    EXPECT_EQ(frame, expected) << "a walk over every object would have reached 'after' in this "
                                  "Update pass, but 'before' only in the LateUpdate pass";
}

TEST_F(SceneWalk, AThrowingUpdateLeavesEveryObjectInTheWalk) {
    std::vector<Recorder*> recorders;
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject& go = scene.CreateGameObject(name);
        recorders.push_back(&go.AddComponent<Recorder>(journal, name));
    }
    Make("idle");
    Steps(2);
    recorders[1]->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(Steps(1), std::runtime_error);
    EXPECT_EQ(FrameCalls(), (Lines{"a:Update", "b:Update", "c:Update", "d:Update", "a:LateUpdate",
                                   "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"}))
        << "each once, in order";
}

}  // namespace
