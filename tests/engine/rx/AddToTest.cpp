/*
 * Checks how AddTo ties a subscription's life to an Object or a CompositeDisposable. The tests end
 * the owner, the binding, the raw subscription and the source in different orders, then read
 * HasObservers on the subject to see whether the subscription was released. Values pushed after
 * release must reach no callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/AddTo.h"
#include "engine/rx/Subject.h"

using namespace Engine;

namespace {

// Makes MarkDestroyed and the constructors usable from the tests, so an object can be marked
// destroyed in one step and its memory freed in a later one.
struct Owner : Object {
    using Object::MarkDestroyed;
    using Object::Object;
};

TEST(AddTo, ObjectDestroyedFirstDisposesTheSubscription) {
    Subject<int> subject;
    std::vector<int> got;
    auto owner = std::make_unique<Owner>("view");
    auto binding = AddTo(subject.Subscribe([&](int v) { got.push_back(v); }), *owner);
    subject.OnNext(1);
    owner->MarkDestroyed();
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(2);
    owner.reset();
    binding->Dispose();  // the owner's memory is gone: the binding must not reach it
    EXPECT_EQ(got, (std::vector<int>{1}));
}

TEST(AddTo, DeletedWithoutDestroyDisposesToo) {
    Subject<int> subject;
    {
        Owner owner("temporary");
        AddTo(subject.Subscribe([](int) {}), owner);
    }
    EXPECT_FALSE(subject.HasObservers());
}

TEST(AddTo, AlreadyDestroyedObjectDisposesAtOnce) {
    Subject<int> subject;
    Owner owner("dead");
    owner.MarkDestroyed();
    // The callback fails the test if it runs, so the OnNext at the end also proves that the
    // disposed subscription stays silent.
    auto binding = AddTo(subject.Subscribe([](int) { FAIL(); }), owner);
    EXPECT_TRUE(binding->IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(1);
}

TEST(AddTo, SubscriptionAndSourceEndBeforeTheObjectInEitherWay) {
    // Both the binding and the raw subscription may end first; the object dies last and
    // its listeners must only touch what they own (AddressSanitizer watches).
    Owner owner("long-lived");
    Disposable raw;
    Disposable binding;
    {
        Subject<int> subject;
        binding = AddTo(subject.Subscribe([](int) {}), owner);
        raw = subject.Subscribe([](int) {});
        AddTo(raw, owner);
        binding->Dispose();
        raw->Dispose();
        EXPECT_FALSE(subject.HasObservers());
    }
    binding.reset();
    raw.reset();
    owner.MarkDestroyed();
}

TEST(AddTo, DisposingTheBindingRemovesTheDestroyListener) {
    Owner owner("long-lived");
    // Weak pointers observe without owning: once inner leaves the loop body, a listener still
    // stored in owner would keep the item alive and expired() would be false.
    std::vector<std::weak_ptr<IDisposable>> watched;
    for (int i = 0; i < 3; ++i) {
        Disposable inner = MakeDisposable([] {});
        watched.push_back(inner);
        AddTo(inner, owner)->Dispose();
    }
    // A listener left behind would still hold its subscription.
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}

TEST(AddTo, CompositeOwnsTheSubscription) {
    Subject<int> subject;
    CompositeDisposable disposables;
    int calls = 0;
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);
    subject.OnNext(1);
    disposables.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    AddTo(subject.Subscribe([&](int) { ++calls; }), disposables);  // disposed at once
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
