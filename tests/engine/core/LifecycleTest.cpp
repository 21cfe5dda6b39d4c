/*
 * Checks the exact order of component hooks as a table of cases. Each case drives a fresh scene,
 * recorder components write their hooks to a journal, and the whole journal is compared with the
 * expected lines. Marks such as "-- added" are written by the case itself, which shows whether a
 * hook ran inside a call or waited for a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

using Lines = std::vector<std::string>;

void Frames(Scene& scene, int n) {
    HeadlessLoop::RunFrames(scene, n);
}

// One table row. run receives an empty scene and journal, and expected covers what remains in the
// journal after run and the scene's destruction.
struct LifecycleCase {
    const char* name;
    std::function<void(Scene&, Journal&)> run;
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the row in failure
// messages; without it, the struct would print as raw bytes.
void PrintTo(const LifecycleCase& row, std::ostream* os) {
    *os << row.name;
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {
protected:
    void SetUp() override { EngineTest::ResetEngineGlobals(); }
};

// Each case drives a small scene and lists every hook call in order; "-- end" marks the moment
// the scene itself is destroyed.
TEST_P(Lifecycle, HooksRunInOrder) {
    // Declared outside the inner block because the scene's destructor still triggers hooks that
    // write to it. The comparison has to wait until that block closes.
    Journal journal;
    {
        Scene scene;
        GetParam().run(scene, journal);
        journal.Mark("end");
    }
    EXPECT_EQ(journal.lines, GetParam().expected);
}

const LifecycleCase kLifecycleCases[] = {
    {"AddWhileActive",
     [](Scene& s, Journal& j) {
         GameObject& a = s.CreateGameObject("a");
         a.AddComponent<Recorder>(j, "r");
         j.Mark("added");
         // Two frames show that Start runs once, just before the first Update, and not again.
         Frames(s, 2);
         // Destroy is deferred: the object still gets Update and LateUpdate in the next frame, and
         // OnDisable and OnDestroy follow at its end.
         Destroy(a);
         j.Mark("destroy called");
         Frames(s, 1);
     },
     {"r:Awake", "r:OnEnable", "-- added", "r:Start", "r:Update", "r:LateUpdate", "r:Update",
      "r:LateUpdate", "-- destroy called", "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy",
      "-- end"}},
    {"AddWhileInactiveThenActivate",
     [](Scene& s, Journal& j) {
         GameObject& a = s.CreateGameObject("a");
         a.SetActive(false);
         a.AddComponent<Recorder>(j, "r");
         // This frame must leave no lines, because Awake is held back until the object first
         // becomes active. SetActive(true) then runs Awake and OnEnable at once, and Start waits
         // for the frame.
         Frames(s, 1);
         j.Mark("activate");
         a.SetActive(true);
         Frames(s, 1);
     },
     {"-- activate", "r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "-- end",
      "r:OnDisable", "r:OnDestroy"}},
    {"DeactivateParentThenReactivate",
     [](Scene& s, Journal& j) {
         GameObject& p = s.CreateGameObject("p");
         s.CreateGameObject("c", &p.GetTransform()).AddComponent<Recorder>(j, "c");
         Frames(s, 1);
         // Switching off the parent disables the child's component straight away, and the frame
         // after it adds nothing. On reactivation OnEnable runs again, but Awake and Start do not.
         p.SetActive(false);
         Frames(s, 1);
         j.Mark("reactivate");
         p.SetActive(true);
         Frames(s, 1);
     },
     {"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:OnDisable",
      "-- reactivate", "c:OnEnable", "c:Update", "c:LateUpdate", "-- end", "c:OnDisable",
      "c:OnDestroy"}},
    {"DisabledBeforeFirstFrameStartsWhenEnabled",
     [](Scene& s, Journal& j) {
         auto& r = s.CreateGameObject("a").AddComponent<Recorder>(j, "r");
         // Disabled before any frame, so Start stays pending. It runs in the first frame after the
         // component is enabled.
         r.SetEnabled(false);
         Frames(s, 1);
         j.Mark("enable");
         r.SetEnabled(true);
         Frames(s, 1);
         // OnDisable has now already run, so the end of the scene adds just OnDestroy.
         r.SetEnabled(false);
     },
     {"r:Awake", "r:OnEnable", "r:OnDisable", "-- enable", "r:OnEnable", "r:Start", "r:Update",
      "r:LateUpdate", "r:OnDisable", "-- end", "r:OnDestroy"}},
    {"DestroyWhileInactiveSkipsSecondDisable",
     [](Scene& s, Journal& j) {
         GameObject& a = s.CreateGameObject("a");
         a.AddComponent<Recorder>(j, "r");
         a.SetActive(false);
         Destroy(a);
         // A repeated Destroy must not lead to a second OnDestroy. The second frame would reveal
         // one that arrives late.
         Destroy(a);
         Frames(s, 2);
     },
     {"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy", "-- end"}},
    {"NeverActiveGetsNoCallbacks",
     [](Scene& s, Journal& j) {
         GameObject& a = s.CreateGameObject("a");
         a.SetActive(false);
         a.AddComponent<Recorder>(j, "r");
         // A component that never woke has nothing to undo, so it gets neither OnDisable nor
         // OnDestroy.
         Destroy(a);
         Frames(s, 1);
     },
     {"-- end"}},
    {"DestroyParentTakesChildrenFirst",
     [](Scene& s, Journal& j) {
         GameObject& p = s.CreateGameObject("p");
         p.AddComponent<Recorder>(j, "p");
         GameObject& c = s.CreateGameObject("c", &p.GetTransform());
         c.AddComponent<Recorder>(j, "c1");
         c.AddComponent<Recorder>(j, "c2");
         s.CreateGameObject("g", &c.GetTransform()).AddComponent<Recorder>(j, "g");
         // Throws away the Awake and OnEnable lines from the setup, so the expected list begins
         // with Start.
         j.Take();
         // c is destroyed both on its own and as part of p, yet its hooks must appear once.
         // Teardown goes from the deepest object upwards: g, then c1 and c2, then p, with each
         // component disabled and destroyed before the next one.
         Destroy(c);
         Destroy(p);
         Frames(s, 1);
     },
     {"p:Start",       "c1:Start",     "c2:Start",     "g:Start",      "p:Update",
      "c1:Update",     "c2:Update",    "g:Update",     "p:LateUpdate", "c1:LateUpdate",
      "c2:LateUpdate", "g:LateUpdate", "g:OnDisable",  "g:OnDestroy",  "c1:OnDisable",
      "c1:OnDestroy",  "c2:OnDisable", "c2:OnDestroy", "p:OnDisable",  "p:OnDestroy",
      "-- end"}},
    {"SceneEndDestroysEverythingChildrenFirst",
     [](Scene& s, Journal& j) {
         GameObject& p = s.CreateGameObject("p");
         p.AddComponent<Recorder>(j, "p");
         s.CreateGameObject("c", &p.GetTransform()).AddComponent<Recorder>(j, "c");
         // A second root shows that roots go in creation order, each after its own children. No
         // frame runs in this case, so no Start or Update appears.
         s.CreateGameObject("q").AddComponent<Recorder>(j, "q");
         j.Take();
     },
     {"-- end", "c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy", "q:OnDisable",
      "q:OnDestroy"}},
};

// The row names become part of the test names, so they must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
