/*
 * These tests push values into a subject by hand with OnNext and OnCompleted, let the callbacks
 * append what they receive to a local list or counter, and then compare that record. Most of them
 * target awkward moments: subscribing or disposing in the middle of a round, completing, and
 * destroying the subject before, during or after its subscriptions are used. The last one covers
 * BehaviorSubject, which also hands its current value to each new subscriber until it completes.
 * Callbacks capture locals by reference, so those locals must outlive the last notification.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RxTestFrames.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Subject.h"

using namespace Engine;

namespace {

TEST(Subject, SubscribeAndUnsubscribeDuringNotification) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable self, victim, late;
    // The callback dereferences self, so no value may arrive before Subscribe has returned and
    // filled the handle. A plain Subject replays nothing, which makes this work.
    self = subject.Subscribe([&](int v) {
        calls.push_back("self " + std::to_string(v));
        self->Dispose();  // unsubscribes itself while being called
    });
    subject.Subscribe([&](int v) {
        calls.push_back("adder " + std::to_string(v));
        victim->Dispose();  // not yet called this round: must be skipped
        // The adder runs for both values. Without this guard it would subscribe a second late
        // observer while 2 is being delivered.
        if (!late)
            late = subject.Subscribe([&](int x) { calls.push_back("late " + std::to_string(x)); });
    });
    victim = subject.Subscribe([&](int v) { calls.push_back("victim " + std::to_string(v)); });

    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "adder 1"}));
    calls.clear();
    subject.OnNext(2);  // the late subscriber joins from the next value on
    EXPECT_EQ(calls, (std::vector<std::string>{"adder 2", "late 2"}));
}

TEST(Subject, CompletionReachesCurrentAndLateSubscribersAndStopsValues) {
    Subject<int> subject;
    std::vector<std::string> calls;
    subject.Subscribe([&](int v) { calls.push_back(std::to_string(v)); },
                      [&] { calls.push_back("done"); });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnCompleted();
    // Completion lets go of the observers, so the second OnNext and OnCompleted above find nobody
    // to call.
    EXPECT_FALSE(subject.HasObservers());
    subject.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); },
                      [&] { calls.push_back("late done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "done", "late done"}));
}

TEST(Subject, DestroyedBeforeItsSubscriptionsAreDisposed) {
    // Disposing afterwards must not touch the freed subject (AddressSanitizer watches).
    std::vector<Disposable> subscriptions;
    int calls = 0;
    {
        Subject<int> subject;
        subscriptions.push_back(subject.Subscribe([&](int) { ++calls; }));
        // The 5 passes the filter, becomes 10 and is taken by First, which ends this chain after
        // one call.
        subscriptions.push_back(subject.Where([](int v) { return v > 0; })
                                    .Select([](int v) { return v * 2; })
                                    .First()
                                    .Subscribe([&](int) { ++calls; }));
        // Merge subscribes to the subject twice, once directly and once through Skip, so both
        // inner subscriptions must cope with the subject going away.
        subscriptions.push_back(subject.Merge(subject.Skip(1)).Subscribe([&](int) { ++calls; }));
        subject.OnNext(5);
        EXPECT_EQ(calls, 3);  // plain, the First chain, the merge's first source (Skip drops 5)
    }
    for (auto& s : subscriptions) s->Dispose();
    EXPECT_EQ(calls, 3);
}

TEST(Subject, OutlivedObservableSubscribesToNothing) {
    Observable<int> stream;
    {
        Subject<int> subject;
        stream = subject;
    }
    bool completed = false;
    // Subscribe must still return a handle that can be dereferenced, although there is no subject
    // left behind the stream.
    auto d = stream.Subscribe([](int) { FAIL(); }, [&] { completed = true; });
    d->Dispose();
    EXPECT_FALSE(completed);  // a destroyed subject drops silently, as it drops subscribers
}

TEST(Subject, DestroyedByItsOwnSubscriberDuringNotification) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    subject->Subscribe([&](int v) {
        seen.push_back(v);
        subject.reset();
    });
    subject->Subscribe([&](int v) { seen.push_back(v * 10); });
    // The first callback empties the unique_ptr while OnNext is running, so the call goes through
    // a raw pointer. That pointer dangles once OnNext returns.
    Subject<int>* raw = subject.get();
    raw->OnNext(1);  // the round finishes on the list it started with
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

TEST(Subject, SubscriptionCapturedInItsOwnCallbackDoesNotLeak) {
    // The handle only reaches the subject weakly, so this is no cycle (LeakSanitizer).
    Subject<int> subject;
    int calls = 0;
    // The callback needs a handle that exists only after Subscribe returns, so a shared box is
    // made first and filled afterwards.
    auto handle = std::make_shared<Disposable>();
    *handle = subject.Subscribe([handle, &calls](int) {
        ++calls;
        (*handle)->Dispose();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);

    auto kept = std::make_shared<Disposable>();
    *kept = subject.Subscribe([kept](int) {});  // never disposed: freed with the subject
}

TEST(BehaviorSubject, ReplaysCurrentValueToLateSubscriberThenCompletionOnly) {
    BehaviorSubject<std::string> subject("start");
    std::vector<std::string> early, late;
    // This callback already runs inside Subscribe, which is how "start" gets into the list before
    // any OnNext.
    subject.Subscribe([&](const std::string& v) { early.push_back(v); });
    subject.OnNext("next");
    subject.Subscribe([&](const std::string& v) { late.push_back(v); });
    subject.OnNext("last");
    EXPECT_EQ(early, (std::vector<std::string>{"start", "next", "last"}));
    EXPECT_EQ(late, (std::vector<std::string>{"next", "last"}));
    EXPECT_EQ(subject.Value(), "last");

    subject.OnCompleted();
    std::vector<std::string> afterCompletion;
    subject.Subscribe([&](const std::string& v) { afterCompletion.push_back(v); },
                      [&] { afterCompletion.push_back("done"); });
    EXPECT_EQ(afterCompletion, (std::vector<std::string>{"done"}));
}

}  // namespace
