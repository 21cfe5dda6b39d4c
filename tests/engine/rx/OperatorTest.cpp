/*
 * Checks the operators of Observable by pushing scripted events into subjects and comparing what
 * comes out. A Pipeline builds an operator chain over sources a and b; the first table replays
 * events through it and checks values and completion, the second subscribes, disposes and checks
 * that both subjects have lost their observers. The remaining tests cover delivery during
 * Subscribe, re-entrant pushes, and state kept per subscription.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Subject.h"

using namespace Engine;

namespace {

// One step of a scenario: a value or a completion pushed into source 0 or 1.
struct Event {
    // Index into the sources array of the table test: 0 is a, 1 is b.
    int source;
    // Ignored when complete is true; Done stores 0 here.
    int value;
    bool complete;
};
Event N(int source, int value) {
    return {source, value, false};
}
Event Done(int source) {
    return {source, 0, true};
}

using Pipeline = std::function<Observable<int>(Subject<int>& a, Subject<int>& b)>;

struct OperatorCase {
    const char* name;
    Pipeline pipeline;
    std::vector<Event> events;
    std::vector<int> expected;
    // False means that no completion may arrive, not that it goes unchecked.
    bool completes;
};

TEST(Operators, TableOfValueAndCompletionBehaviour) {
    // Some cases push events past the end on purpose: Take(2) gets a third value, and a completed
    // source gets N(0, 2) after Done(0). Neither may show up in the output.
    const OperatorCase cases[] = {
        {"Where keeps matches",
         [](auto& a, auto&) { return a.Where([](int v) { return v % 2 == 0; }); },
         {N(0, 1), N(0, 2), N(0, 3), N(0, 4)},
         {2, 4},
         false},
        {"Select maps and passes completion",
         [](auto& a, auto&) { return a.Select([](int v) { return v * 10; }); },
         {N(0, 1), N(0, 2), Done(0)},
         {10, 20},
         true},
        {"Select to another type and back",
         [](auto& a, auto&) {
             // The text length shows that the string stage really ran: 5 becomes "50" with size 2,
             // and 12 becomes "120" with size 3.
             return a.Select([](int v) { return std::to_string(v) + "0"; })
                 .Select([](const std::string& s) { return static_cast<int>(s.size()); });
         },
         {N(0, 5), N(0, 12)},
         {2, 3},
         false},
        {"Skip drops the first n",
         [](auto& a, auto&) { return a.Skip(2); },
         {N(0, 1), N(0, 2), N(0, 3), N(0, 4)},
         {3, 4},
         false},
        {"Skip more than arrive",
         [](auto& a, auto&) { return a.Skip(5); },
         {N(0, 1), N(0, 2), Done(0)},
         {},
         true},
        {"Take n then completes",
         [](auto& a, auto&) { return a.Take(2); },
         {N(0, 1), N(0, 2), N(0, 3)},
         {1, 2},
         true},
        {"Take 0 completes at once", [](auto& a, auto&) { return a.Take(0); }, {N(0, 1)}, {}, true},
        {"Take completes early with its source",
         [](auto& a, auto&) { return a.Take(5); },
         {N(0, 1), Done(0), N(0, 2)},
         {1},
         true},
        {"First", [](auto& a, auto&) { return a.First(); }, {N(0, 5), N(0, 6)}, {5}, true},
        {"First with predicate",
         [](auto& a, auto&) { return a.First([](int v) { return v > 2; }); },
         {N(0, 1), N(0, 3), N(0, 4)},
         {3},
         true},
        {"First of an empty source completes without value",
         [](auto& a, auto&) { return a.First(); },
         {Done(0)},
         {},
         true},
        {"DistinctUntilChanged",
         [](auto& a, auto&) { return a.DistinctUntilChanged(); },
         {N(0, 1), N(0, 1), N(0, 2), N(0, 2), N(0, 1)},
         {1, 2, 1},
         false},
        {"Merge interleaves and completes after both",
         [](auto& a, auto& b) { return a.Merge(b); },
         {N(0, 1), N(1, 2), N(0, 3), Done(0), N(1, 4), Done(1)},
         {1, 2, 3, 4},
         true},
        {"Merge keeps going while one source runs",
         [](auto& a, auto& b) { return a.Merge(b); },
         {N(0, 1), Done(0), N(1, 2)},
         {1, 2},
         false},
        {"Merge of the same source twice",
         [](auto& a, auto&) { return a.Merge(a.Skip(1)); },
         {N(0, 1), N(0, 2)},
         {1, 2, 2},
         false},
        {"MergeAll of nothing completes",
         [](auto&, auto&) { return Observable<int>::MergeAll({}); },
         {N(0, 1)},
         {},
         true},
        {"Pairwise",
         [](auto& a, auto&) {
             // Packs the pair into one int: (1, 2) gives 12 and (2, 3) gives 23. The first value
             // has no predecessor, so three inputs yield two pairs.
             return a.Pairwise().Select([](const auto& p) { return p.first * 10 + p.second; });
         },
         {N(0, 1), N(0, 2), N(0, 3)},
         {12, 23},
         false},
        {"Chain of operators",
         [](auto& a, auto&) {
             // Traced for 1, 3, 3, 4, 5: Where leaves 1, 3, 3, 5; Select gives 1, 9, 9, 25;
             // DistinctUntilChanged reduces that to 1, 9, 25; Skip drops the 1.
             return a.Where([](int v) { return v % 2 == 1; })
                 .Select([](int v) { return v * v; })
                 .DistinctUntilChanged()
                 .Skip(1);
         },
         {N(0, 1), N(0, 3), N(0, 3), N(0, 4), N(0, 5)},
         {9, 25},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> a, b;
        Subject<int>* sources[] = {&a, &b};
        std::vector<int> got;
        int completions = 0;
        // The returned handle is dropped here, yet the events below must still arrive: letting go
        // of a handle does not dispose the subscription.
        c.pipeline(a, b).Subscribe([&](int v) { got.push_back(v); }, [&] { ++completions; });
        for (const auto& e : c.events) {
            if (e.complete) {
                sources[e.source]->OnCompleted();
            } else {
                sources[e.source]->OnNext(e.value);
            }
        }
        EXPECT_EQ(got, c.expected);
        // Counted rather than flagged, so a second completion fails the case too.
        EXPECT_EQ(completions, c.completes ? 1 : 0);
    }
}

TEST(Operators, DisposingASubscriptionReleasesEveryUpstream) {
    const std::pair<const char*, Pipeline> cases[] = {
        {"Where", [](auto& a, auto&) { return a.Where([](int) { return true; }); }},
        {"Select", [](auto& a, auto&) { return a.Select([](int v) { return v; }); }},
        {"Skip", [](auto& a, auto&) { return a.Skip(1); }},
        {"Take", [](auto& a, auto&) { return a.Take(3); }},
        {"First", [](auto& a, auto&) { return a.First(); }},
        {"DistinctUntilChanged", [](auto& a, auto&) { return a.DistinctUntilChanged(); }},
        {"Pairwise",
         [](auto& a, auto&) { return a.Pairwise().Select([](auto p) { return p.first; }); }},
        {"Do", [](auto& a, auto&) { return a.Do([](int) {}); }},
        {"Merge", [](auto& a, auto& b) { return a.Merge(b); }},
        {"Throttle", [](auto& a, auto&) { return a.Throttle(1.0); }},
        {"Chain", [](auto& a, auto& b) { return a.Skip(1).Merge(b.Take(2)).First(); }},
    };
    for (const auto& [name, pipeline] : cases) {
        SCOPED_TRACE(name);
        Subject<int> a, b;
        int values = 0;
        auto subscription = pipeline(a, b).Subscribe([&](int) { ++values; });
        // Confirms that the pipeline really subscribed, so the checks after Dispose can't pass
        // merely because nothing was ever attached. b is left out here because many of the
        // pipelines don't use it.
        EXPECT_TRUE(a.HasObservers());
        subscription->Dispose();
        EXPECT_FALSE(a.HasObservers());
        EXPECT_FALSE(b.HasObservers());
        a.OnNext(1);
        b.OnNext(1);
        EXPECT_EQ(values, 0);
    }
}

TEST(Operators, FirstUnsubscribesFromItsSourceAfterOneValue) {
    Subject<int> events;
    BehaviorSubject<int> state(7);  // delivers during Subscribe, before a handle exists
    std::vector<int> got;
    events.First().Subscribe([&](int v) { got.push_back(v); });
    // 7 arrives inside this call, so First must release its source even though Subscribe has not
    // returned a handle yet. That is also why 7 comes before 1 in got.
    state.First().Subscribe([&](int v) { got.push_back(v); });
    EXPECT_FALSE(state.HasObservers());
    events.OnNext(1);
    EXPECT_FALSE(events.HasObservers());
    events.OnNext(2);
    state.OnNext(8);
    EXPECT_EQ(got, (std::vector<int>{7, 1}));
}

TEST(Operators, DownstreamPushingIntoTheSourceDuringFirstGetsNoSecondValue) {
    Subject<int> subject;
    std::vector<int> got;
    subject.First().Subscribe([&](int v) {
        got.push_back(v);
        // If First forwarded the value before closing, this push would come back as 2, then 3, and
        // recurse without end.
        subject.OnNext(v + 1);  // re-entrant push: First has already let go
    });
    subject.OnNext(1);
    EXPECT_EQ(got, (std::vector<int>{1}));
}

TEST(Operators, OnNextWithoutParameterAndSubscriptionsAreIndependent) {
    Subject<Unit> clicks;
    auto counted = clicks.AsObservable().Take(1);
    int a = 0, b = 0;
    counted.Subscribe([&] { ++a; });
    clicks.OnNext(Unit{});
    // The first subscriber has already used up its Take(1); a count shared between subscriptions
    // would leave b at 0.
    counted.Subscribe([&] { ++b; });  // a fresh subscription with its own count
    clicks.OnNext(Unit{});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

}  // namespace
