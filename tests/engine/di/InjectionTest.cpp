/*
 * Runs the container against component trees and checks who gets Construct, in what order, and how
 * that falls against Awake. The fixture binds a trace and a wallet, and its components write to
 * one shared journal. A test builds objects, has the container instantiate or inject them, then
 * takes the journal and compares it line by line. Tests that build objects directly in the scene
 * and read the journal empty it first, so that what remains comes from the injection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/di/DiServices.h"

using namespace Engine;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace DiTest {

// Journals its Construct next to its lifecycle hooks and takes the wallet from the container.
class Needy : public Recorder, public IInjectable {
public:
    Needy(Journal& journal, std::string tag)
        : Recorder(journal, tag), _journal(journal), _tag(tag) {}

    // The journal line comes before Resolve, so a visit is recorded even if the lookup throws.
    // onConstruct runs last, when wallet and position are already set.
    void Construct(DiContainer& container) override {
        _journal.Write(_tag + ":Construct");
        ++constructs;
        wallet = &container.Resolve<Wallet>();
        // Read during the call and not in the test body, so the value is the pose as it stood at
        // injection time.
        position = GetTransform().Position();
        // Calling an empty std::function throws std::bad_function_call, and only one test sets
        // this one.
        if (onConstruct) onConstruct();
    }

    std::function<void()> onConstruct;
    Wallet* wallet = nullptr;
    glm::vec3 position{0.0f};
    int constructs = 0;

private:
    // Held by reference, so the journal must outlive the component; the fixture declares it before
    // the scene, which is therefore destroyed first.
    Journal& _journal;
    std::string _tag;
};

// Needs something nobody bound.
class Picky : public Component, public IInjectable {
public:
    void Construct(DiContainer& container) override { container.Resolve<Clock>(); }
};

}  // namespace DiTest

namespace {

using namespace DiTest;
using Lines = std::vector<std::string>;

class Injection : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        container.BindInstance(trace);
        // Wallet's constructor takes a Trace&, which the instance bound just above supplies.
        container.BindSingle<Wallet>(WithArgs<Trace>{});
        container.Start();
    }

    GameObject& Child(GameObject& parent, const char* name) {
        return parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    }

    // Squad: root [Needy root, plain Recorder, Needy root2]; A [Needy a] with A1 [Needy a1];
    // Hidden (inactive) [Needy hidden]; B [Needy b].
    Template squad{"Squad", [this](GameObject& root) {
                       root.AddComponent<Needy>(journal, "root");
                       // Not injectable, so it shows up in the journal with Awake and OnEnable but
                       // without a Construct line.
                       root.AddComponent<Recorder>(journal, "plain");
                       root.AddComponent<Needy>(journal, "root2");
                       GameObject& a = Child(root, "A");
                       a.AddComponent<Needy>(journal, "a");
                       Child(a, "A1").AddComponent<Needy>(journal, "a1");
                       GameObject& hidden = Child(root, "Hidden");
                       // Switched off before its component is added. The object is still injected,
                       // but it never wakes: the expected journal has hidden:Construct and no
                       // hidden:Awake.
                       hidden.SetActive(false);
                       hidden.AddComponent<Needy>(journal, "hidden");
                       Child(root, "B").AddComponent<Needy>(journal, "b");
                   }};

    Journal journal;
    Trace trace;
    DiContainer container;
    Scene scene;  // destroyed before the container: components may hold its services
};

// Construct goes depth first, with siblings in creation order: a1 comes right after a, before
// hidden and b. The six Construct lines precede root:Awake, so an Awake may rely on injected
// members anywhere in the tree. Awake and OnEnable then run as a pair for one component before the
// next one starts.
TEST_F(Injection, InstantiateConstructsTheWholeTreeBeforeAnyAwake) {
    container.SetScene(&scene);
    GameObject& root = container.Instantiate(squad);
    EXPECT_EQ(journal.Take(),
              (Lines{"root:Construct", "root2:Construct", "a:Construct", "a1:Construct",
                     "hidden:Construct", "b:Construct", "root:Awake", "root:OnEnable",
                     "plain:Awake", "plain:OnEnable", "root2:Awake", "root2:OnEnable", "a:Awake",
                     "a:OnEnable", "a1:Awake", "a1:OnEnable", "b:Awake", "b:OnEnable"}));
    for (Needy* needy : root.GetComponentsInChildren<Needy>(true)) {
        EXPECT_EQ(needy->wallet, &container.Resolve<Wallet>()) << needy->GetGameObject().GetName();
        EXPECT_EQ(needy->constructs, 1);
    }
}

TEST_F(Injection, InstantiateAtAPoseUnderAParentUsesTheParentsScene) {
    // No SetScene: the parent names the scene, and Construct already sees the final pose.
    GameObject& holder = scene.CreateGameObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    GameObject& root = container.Instantiate(squad, {1, 2, 3}, Quaternion::Euler(0, 90, 0),
                                             &holder.GetTransform());
    EXPECT_EQ(root.GetTransform().GetParent(), &holder.GetTransform());
    // The pose is in world space although a parent is given. The holder sits at (10, 0, 0), so a
    // pose taken as local would be seen as (11, 2, 3), ten units off.
    const glm::vec3 seen = root.GetComponent<Needy>()->position;
    EXPECT_NEAR(glm::length(seen - glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

TEST_F(Injection, InstantiateWithoutParentOrSceneThrows) {
    EXPECT_THROW(container.Instantiate(squad), std::logic_error);
    // The failed call must leave no half-built tree behind in the fixture's scene.
    EXPECT_EQ(scene.ObjectCount(), 0);
}

// An inner Instantiate injects its own tree before it returns, so in:Construct comes ahead of
// outer:Construct although the outer component was added first. The outer pass must then leave out
// what is already constructed, or "in" would appear twice.
TEST_F(Injection, NestedInstantiatesInsideABuildAreConstructedOnce) {
    container.SetScene(&scene);
    GameObject& away = scene.CreateGameObject("Away");
    const Template inner{"Inner",
                         [this](GameObject& root) { root.AddComponent<Needy>(journal, "in"); }};
    const Template elsewhere{
        "Elsewhere", [this](GameObject& root) { root.AddComponent<Needy>(journal, "away"); }};
    // Captures by reference, so the inner templates and the away object must still exist when the
    // builder runs; here they are locals of the same test.
    const Template outer{"Outer", [&](GameObject& root) {
                             root.AddComponent<Needy>(journal, "outer");
                             container.Instantiate(inner, &root.GetTransform());
                             container.Instantiate(elsewhere, &away.GetTransform());
                         }};
    container.Instantiate(outer);
    // "away" has its own parent, so it wakes at once; "in" waits for the outer tree.
    EXPECT_EQ(journal.Take(), (Lines{"in:Construct", "away:Construct", "away:Awake",
                                     "away:OnEnable", "outer:Construct", "outer:Awake",
                                     "outer:OnEnable", "in:Awake", "in:OnEnable"}));

    // A later Instantiate of the same template is a new batch: constructed again.
    container.Instantiate(inner);
    EXPECT_EQ(journal.Take(), (Lines{"in:Construct", "in:Awake", "in:OnEnable"}));
}

TEST_F(Injection, InjectSceneVisitsRootsInOrderWithTheirInactiveParts) {
    GameObject& first = scene.CreateGameObject("First");
    first.AddComponent<Needy>(journal, "first");
    Child(first, "Inner").AddComponent<Needy>(journal, "inner");
    GameObject& second = scene.CreateGameObject("Second");
    second.SetActive(false);
    second.AddComponent<Needy>(journal, "second");
    // Drops the lines written while the objects were built, so the comparison below covers
    // InjectScene alone.
    journal.Take();

    container.InjectScene(scene);
    EXPECT_EQ(journal.Take(), (Lines{"first:Construct", "inner:Construct", "second:Construct"}));
}

// The first Construct destroys an object that is still waiting for its turn in the same pass. The
// container must therefore check that a component is alive right before calling it, since a list
// collected up front can go stale.
TEST_F(Injection, AComponentDestroyedByAnEarlierConstructIsSkipped) {
    GameObject& root = scene.CreateGameObject("Root");
    Needy& first = root.AddComponent<Needy>(journal, "first");
    GameObject& doomed = Child(root, "Doomed");
    doomed.AddComponent<Needy>(journal, "doomed");
    first.onConstruct = [&doomed] { DestroyImmediate(doomed); };
    journal.Take();

    container.InjectGameObject(root);
    // The doomed object was active, so it gets OnDisable before OnDestroy, and no doomed:Construct
    // follows.
    EXPECT_EQ(journal.Take(), (Lines{"first:Construct", "doomed:OnDisable", "doomed:OnDestroy"}));
}

TEST_F(Injection, AMissingBindingNamesTheComponentThatNeedsIt) {
    GameObject& root = scene.CreateGameObject("Root");
    root.AddComponent<Picky>();
    try {
        container.InjectGameObject(root);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so the catch below does not swallow it.
        FAIL() << "expected a missing binding";
    } catch (const std::logic_error& e) {
        // Compares the whole text, including the namespaces, so renaming either type or rewording
        // the message means changing this string too.
        EXPECT_STREQ(e.what(),
                     "DiContainer: no binding for DiTest::Clock (needed by DiTest::Picky)");
    }
}

}  // namespace
