/*
 * Exercises a state machine whose states are enum keys bound to delegates. StartFrom enters the
 * first state and EnterTo moves on; each entry hands the delegate a composite, and whatever the
 * delegate adds to it ends when that visit is left. Many tests use a Subject as a probe: they push
 * a value after some transitions, and the recorded strings show which visits still listen. The
 * rest cover transitions made from inside a delegate, disposal, destruction and the exceptions for
 * misuse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "framework/statemachine/StateMachine.h"

namespace {

// The numbers are part of what is tested: error messages carry them, as in "Result (3)", and Start
// is 0 so that it equals the key of a machine not yet started.
enum class Flow { Start = 0, Menu = 1, Level = 2, Result = 3 };

// These names are the ones the tests look for in error messages, such as "Menu (1) is already
// bound".
const char* ToString(Flow state) {
    switch (state) {
        case Flow::Start: return "Start";
        case Flow::Menu: return "Menu";
        case Flow::Level: return "Level";
        case Flow::Result: return "Result";
    }
    return "?";
}

using Machine = DEZ::StateMachine<Flow>;
using Transitor = DEZ::IStateMachineTransitor<Flow>;
using Engine::CompositeDisposable;

// A state that counts its visits and keeps its subscription to `tap` in the visit's composite,
// so a test can see which visits still listen.
struct Listening {
    // Held by reference, so the subject and the list must outlive this object and the
    // subscriptions it makes.
    Engine::Subject<int>& tap;
    std::vector<std::string>& heard;
    std::string name;
    int visits = 0;

    // The returned delegate captures this, so the object must stay where it is for as long as a
    // machine can call the delegate.
    DEZ::StateDelegate<Flow> Delegate() {
        return [this](Transitor&, CompositeDisposable& composite) {
            // A local copy gives each subscription its own visit number. Reading the member when a
            // value arrives would make an old listener report the newest visit and hide a leak.
            int visit = ++visits;
            composite.Add(tap.Subscribe([this, visit](int value) {
                heard.push_back(name + "#" + std::to_string(visit) + ":" + std::to_string(value));
            }));
        };
    }
};

TEST(StateMachine, CurrentKeyInsideADelegateIsTheStateBeingEntered) {
    auto machine = Machine::Create();
    std::vector<Flow> seen;
    // Reads the key while the delegate is running, so the test fails if the machine sets the key
    // only after the delegate returns.
    auto record = [&](Transitor&, CompositeDisposable&) { seen.push_back(machine->CurrentKey()); };
    EXPECT_EQ(machine->CurrentKey(), Flow::Start);  // the key type's zero value before start
    auto& started =
        machine->Bind(Flow::Menu, record).Bind(Flow::Level, record).StartFrom(Flow::Menu);
    started.EnterTo(Flow::Level);
    EXPECT_EQ(seen, (std::vector<Flow>{Flow::Menu, Flow::Level}));
    EXPECT_EQ(started.CurrentKey(), Flow::Level);
}

TEST(StateMachine, LeavingAStateEndsItsSubscriptionsOnly) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    Listening menu{tap, heard, "menu"};
    Listening level{tap, heard, "level"};
    // Declared after the subject and the list, so it is destroyed before them and its last visit
    // ends while both still exist.
    Machine machine;
    machine.Bind(Flow::Menu, menu.Delegate()).Bind(Flow::Level, level.Delegate());
    machine.StartFrom(Flow::Menu);
    tap.OnNext(1);
    machine.EnterTo(Flow::Level);
    tap.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu#1:1", "level#1:2"}));
}

TEST(StateMachine, EnterToTheCurrentKeyRerunsWithANewEmptyComposite) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    Listening level{tap, heard, "level"};
    std::vector<int> countsOnEntry;
    std::vector<CompositeDisposable*> composites;
    Machine machine;
    machine.Bind(Flow::Level, [&](Transitor& transitor, CompositeDisposable& composite) {
        // Recorded before the delegate adds anything, so a composite reused from the first visit
        // would show 1 here on the second.
        countsOnEntry.push_back(composite.Count());
        composites.push_back(&composite);
        EXPECT_FALSE(composite.IsDisposed());
        // Delegate() is built anew on each entry, but the visit count lives in level, so the
        // second entry still becomes visit 2.
        level.Delegate()(transitor, composite);
    });
    machine.StartFrom(Flow::Level);
    machine.EnterTo(Flow::Level);  // the restart of a level
    tap.OnNext(7);
    EXPECT_EQ(level.visits, 2);
    EXPECT_EQ(countsOnEntry, (std::vector<int>{0, 0}));
    ASSERT_EQ(composites.size(), 2u);
    // The addresses are only compared, never followed, since the first visit's composite need not
    // exist any more.
    EXPECT_NE(composites[0], composites[1]);
    EXPECT_EQ(heard, (std::vector<std::string>{"level#2:7"}));  // visit 1 no longer listens
}

TEST(StateMachine, SynchronousTransitionDisposesWhatTheLeftStateAddsLater) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    // Kept outside the delegates, so the Menu delegate and the checks can look at the
    // subscriptions of a state already left.
    Engine::Disposable before, after;
    bool beforeDisposedWhenMenuRan = false;
    Machine machine;
    machine
        .Bind(Flow::Start,
              [&](Transitor& transitor, CompositeDisposable& composite) {
                  before =
                      tap.Subscribe([&](int v) { heard.push_back("before:" + std::to_string(v)); });
                  composite.Add(before);
                  // Menu's delegate runs to its end inside this call, so the lines below execute
                  // when Start is no longer the current state and its composite is already
                  // disposed.
                  transitor.EnterTo(Flow::Menu);
                  after =
                      tap.Subscribe([&](int v) { heard.push_back("after:" + std::to_string(v)); });
                  composite.Add(after);
                  EXPECT_TRUE(after->IsDisposed());  // disposed at once, during Add
              })
        .Bind(Flow::Menu, [&](Transitor&, CompositeDisposable& composite) {
            // Taken inside Menu's delegate to pin the order: the left state is disposed before the
            // next delegate starts, not after it returns.
            beforeDisposedWhenMenuRan = before->IsDisposed();
            composite.Add(
                tap.Subscribe([&](int v) { heard.push_back("menu:" + std::to_string(v)); }));
        });
    auto& started = machine.StartFrom(Flow::Start);
    // StartFrom returns only after the nested transition, so the key is already Menu although
    // Start was requested.
    EXPECT_EQ(started.CurrentKey(), Flow::Menu);
    EXPECT_TRUE(beforeDisposedWhenMenuRan);
    tap.OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu:1"}));
}

// A chain that comes back to the state it started in replaces that state's composite while the
// first visit's delegate is still running; that delegate's composite must stay usable.
TEST(StateMachine, ChainBackIntoTheSameStateKeepsTheFirstVisitsCompositeValid) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    int levelVisits = 0;
    Engine::Disposable lateOfFirstVisit;
    Machine machine;
    machine
        .Bind(Flow::Level,
              [&](Transitor& transitor, CompositeDisposable& composite) {
                  int visit = ++levelVisits;
                  // Only the first visit moves on; without this test Level and Result would enter
                  // each other without end. The nested calls run Result and then the whole second
                  // visit of Level before control comes back here.
                  if (visit == 1) transitor.EnterTo(Flow::Result);
                  auto subscription = tap.Subscribe([&, visit](int v) {
                      heard.push_back(std::to_string(visit) + ":" + std::to_string(v));
                  });
                  // In the first visit this runs last, after visit 2 has subscribed. The reference
                  // must still lead to the first visit's own disposed composite: if it led to the
                  // second visit's, the late subscription would stay alive and "1:5" would be
                  // heard too.
                  composite.Add(subscription);
                  if (visit == 1) lateOfFirstVisit = subscription;
              })
        .Bind(Flow::Result,
              [](Transitor& transitor, CompositeDisposable&) { transitor.EnterTo(Flow::Level); });
    machine.StartFrom(Flow::Level);
    EXPECT_EQ(levelVisits, 2);
    // An ASSERT, because the next line dereferences the handle.
    ASSERT_TRUE(lateOfFirstVisit);
    EXPECT_TRUE(lateOfFirstVisit->IsDisposed());
    tap.OnNext(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"2:5"}));
}

TEST(StateMachine, DisposeEndsTheCurrentVisitAndIgnoresNeverEnteredStates) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    Listening menu{tap, heard, "menu"};
    Listening level{tap, heard, "level"};
    Listening result{tap, heard, "result"};
    Machine machine;
    machine.Bind(Flow::Menu, menu.Delegate())
        .Bind(Flow::Level, level.Delegate())
        .Bind(Flow::Result, result.Delegate());
    machine.StartFrom(Flow::Menu).EnterTo(Flow::Level);
    machine.Dispose();
    machine.Dispose();  // idempotent
    EXPECT_TRUE(machine.IsDisposed());
    // Menu's subscription ended when Level was entered, and Level's ended in Dispose.
    EXPECT_FALSE(tap.HasObservers());
    EXPECT_EQ(result.visits, 0);
}

TEST(StateMachine, DisposeBeforeStartAndDestructionAreSafe) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    // Declared outside the inner scopes, so it outlives both machines that hold its delegate.
    Listening menu{tap, heard, "menu"};
    {
        Machine neverStarted;
        neverStarted.Bind(Flow::Menu, menu.Delegate());
        neverStarted.Dispose();
    }
    {
        Machine destroyedWhileInMenu;
        destroyedWhileInMenu.Bind(Flow::Menu, menu.Delegate()).StartFrom(Flow::Menu);
        // Shows that the state really was listening; otherwise the check after the scope would
        // pass without proving anything.
        EXPECT_TRUE(tap.HasObservers());
    }
    EXPECT_FALSE(tap.HasObservers());  // destroying the machine ends the current visit
}

TEST(StateMachine, ADelegateMayDestroyItsOwnMachine) {
    Engine::Subject<int> tap;
    auto machine = Machine::Create();
    Engine::Disposable late;
    machine->Bind(Flow::Menu, [&](Transitor&, CompositeDisposable& composite) {
        composite.Add(tap.Subscribe([](int) {}));
        // StartFrom is still running on this machine, and the delegate goes on using composite
        // afterwards. Both have to survive the reset, and the composite must count as disposed so
        // that the next Add ends the late subscription at once.
        machine.reset();  // the owner drops the machine from inside the state
        late = tap.Subscribe([](int) {});
        composite.Add(late);
    });
    // The result is left unused, because the machine it would refer to has been given up by its
    // owner during the call.
    machine->StartFrom(Flow::Menu);
    EXPECT_EQ(machine, nullptr);
    EXPECT_TRUE(late->IsDisposed());
    EXPECT_FALSE(tap.HasObservers());
}

TEST(StateMachine, BindingAKeyTwiceThrows) {
    Machine machine;
    machine.Bind(Flow::Menu, [](Transitor&, CompositeDisposable&) {});
    try {
        machine.Bind(Flow::Menu, [](Transitor&, CompositeDisposable&) {});
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Menu (1) is already bound"), std::string::npos)
            << error.what();
    }
}

TEST(StateMachine, EnteringAnUnboundKeyThrowsAfterSettingCurrentKey) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    Listening menu{tap, heard, "menu"};
    struct Case {
        const char* name;
        bool startFirst;  // EnterTo from a running state, or StartFrom the unbound key
    };
    // With EnterTo, Menu is listening when the lookup of Result fails; with StartFrom, no state
    // has been entered yet. Both must end with the same key and no observers.
    for (const Case& c : {Case{"EnterTo", true}, Case{"StartFrom", false}}) {
        SCOPED_TRACE(c.name);
        Machine machine;
        machine.Bind(Flow::Menu, menu.Delegate());
        try {
            if (c.startFirst) {
                machine.StartFrom(Flow::Menu).EnterTo(Flow::Result);
            } else {
                machine.StartFrom(Flow::Result);
            }
            // ADD_FAILURE records the problem and carries on, while FAIL would return from the
            // test and skip the remaining case.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("Result (3) is not bound"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(machine.CurrentKey(), Flow::Result);
        EXPECT_FALSE(tap.HasObservers());  // the left state was disposed before the lookup
    }
}

TEST(StateMachine, MisuseOfTheCallingOrderThrows) {
    auto noop = [](Transitor&, CompositeDisposable&) {};
    Machine twice;
    twice.Bind(Flow::Menu, noop).StartFrom(Flow::Menu);
    // A second start is refused even for the key that is already current; a rerun goes through
    // EnterTo.
    EXPECT_THROW(twice.StartFrom(Flow::Menu), std::logic_error);

    Machine disposed;
    disposed.Bind(Flow::Menu, noop).StartFrom(Flow::Menu);
    disposed.Dispose();
    EXPECT_THROW(disposed.EnterTo(Flow::Menu), std::logic_error);
    EXPECT_THROW(disposed.Bind(Flow::Level, noop), std::logic_error);
}

TEST(StateMachine, AnErrorInADelegatePassesThroughAndLeavesThatStateCurrent) {
    Engine::Subject<int> tap;
    std::vector<std::string> heard;
    Listening menu{tap, heard, "menu"};
    Machine machine;
    machine.Bind(Flow::Menu, menu.Delegate())
        .Bind(Flow::Level, [](Transitor&, CompositeDisposable&) {
            throw std::runtime_error("level failed to build");
        });
    machine.StartFrom(Flow::Menu);
    // Menu is left before Level's delegate throws, and there is no return to it: the key stays
    // Level.
    EXPECT_THROW(machine.EnterTo(Flow::Level), std::runtime_error);
    EXPECT_EQ(machine.CurrentKey(), Flow::Level);
    machine.EnterTo(Flow::Menu);  // the machine is still usable
    tap.OnNext(3);
    // Only the second visit hears the value, since the first ended on the way into the failed
    // state.
    EXPECT_EQ(heard, (std::vector<std::string>{"menu#2:3"}));
}

}  // namespace
