/*
 * Checks how ReactiveProperty and ReadOnlyReactiveProperty store a value and hand it to
 * subscribers. A property emits its current value on Subscribe and notifies again on a set, even
 * when the value repeats; a read-only projection subscribes to a source, keeps the latest value
 * and passes on changes. Later tests cover the projection's lifetime: destruction, move, and a
 * source that ends first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

using namespace Engine;

namespace {

TEST(ReactiveProperty, EverySetNotifiesWhileReadOnlyProjectionNotifiesOnlyOnChange) {
    ReactiveProperty<int> coins(3);
    auto label =
        coins.Select([](int c) { return c >= 10 ? std::string("rich") : std::string("poor"); })
            .ToReadOnlyReactiveProperty();
    std::vector<int> raw;
    std::vector<std::string> shown;
    coins.Subscribe([&](int c) { raw.push_back(c); });
    label.Subscribe([&](const std::string& s) { shown.push_back(s); });

    // The projected labels are poor, poor, rich, rich, rich, poor, so shown gains just two entries
    // after the initial poor, while raw gets all six sets.
    for (int value : {3, 3, 12, 15, 15, 4}) coins = value;

    EXPECT_EQ(raw, (std::vector<int>{3, 3, 3, 12, 15, 15, 4}));  // current value first
    EXPECT_EQ(shown, (std::vector<std::string>{"poor", "rich", "poor"}));
    EXPECT_EQ(label.Value(), "poor");
    EXPECT_EQ(coins.Value(), 4);
}

TEST(ReactiveProperty, ValueIsStoredBeforeSubscribersRun) {
    ReactiveProperty<int> level;
    std::vector<int> seenInside;
    level.Subscribe([&](int) { seenInside.push_back(level.Value()); });
    level.SetValue(5);
    // 0 is the default value delivered on Subscribe; 5 shows that Value() already returns the new
    // value inside the callback.
    EXPECT_EQ(seenInside, (std::vector<int>{0, 5}));
}

TEST(ReactiveProperty, SetFromInsideANotificationLeavesNobodyWithAStaleValue) {
    ReactiveProperty<int> hp(100);
    std::vector<int> clampSeen, viewSeen;
    hp.Subscribe([&](int v) {
        clampSeen.push_back(v);
        if (v < 0) hp = 0;  // a rule that corrects the value
    });
    hp.Subscribe([&](int v) { viewSeen.push_back(v); });
    // The clamp runs first and sets 0 from inside this round, so the view gets 0 from the nested
    // round. The outer round must then skip its -20 for the view, or the view would end on a value
    // that hp no longer holds.
    hp = -20;
    EXPECT_EQ(clampSeen, (std::vector<int>{100, -20, 0}));
    EXPECT_EQ(viewSeen, (std::vector<int>{100, 0}));  // never -20 after 0
    EXPECT_EQ(hp.Value(), 0);
}

TEST(ReadOnlyReactiveProperty, HandsCurrentValueToNewSubscribersAndHonoursInitialValue) {
    Subject<int> source;
    ReadOnlyReactiveProperty<int> withoutInitial(source);
    ReadOnlyReactiveProperty<int> withInitial(source, 1);
    std::vector<int> a, b;
    withoutInitial.Subscribe([&](int v) { a.push_back(v); });  // no value yet: nothing
    withInitial.Subscribe([&](int v) { b.push_back(v); });     // gets 1
    EXPECT_FALSE(withoutInitial.HasValue());
    source.OnNext(1);  // a change for the first, equal to the initial value for the second
    source.OnNext(2);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{1, 2}));

    std::vector<int> late;
    withInitial.Subscribe([&](int v) { late.push_back(v); });
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(ReadOnlyReactiveProperty, ReleasesItsSourceSubscriptionWhenDestroyed) {
    ReactiveProperty<int> source(1);
    std::vector<int> seen;
    {
        auto projection = source.ToReadOnlyReactiveProperty();
        projection.Subscribe([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(source.HasObservers());
        source = 2;
    }
    EXPECT_FALSE(source.HasObservers());
    source = 3;
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReadOnlyReactiveProperty, MovedKeepsSubscribersAndReplacedOneLetsGoOfItsSource) {
    ReactiveProperty<int> first(1), second(10);
    std::vector<int> seen;
    ReadOnlyReactiveProperty<int> moved = first.ToReadOnlyReactiveProperty();
    moved.Subscribe([&](int v) { seen.push_back(v); });
    ReadOnlyReactiveProperty<int> target(std::move(moved));
    first = 2;
    EXPECT_EQ(target.Value(), 2);
    target = second.ToReadOnlyReactiveProperty();
    EXPECT_FALSE(first.HasObservers());
    // target now follows second, so this set must reach neither target nor seen. 10 and 11 are
    // missing from seen because its subscriber belonged to the state that the assignment replaced.
    first = 3;
    second = 11;
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));  // the replaced property's subscribers were dropped
    EXPECT_EQ(target.Value(), 11);
}

TEST(ReadOnlyReactiveProperty, OutlivesItsSourceAndPassesCompletionOn) {
    auto source = std::make_unique<Subject<int>>();
    ReadOnlyReactiveProperty<int> kept(*source);
    source->OnNext(4);
    source->OnCompleted();
    std::vector<std::string> late;
    // Subscribing after completion still yields the stored value first, then the completion.
    kept.Subscribe([&](int v) { late.push_back(std::to_string(v)); },
                   [&] { late.push_back("done"); });
    EXPECT_EQ(late, (std::vector<std::string>{"4", "done"}));
    source.reset();  // the projection keeps its value; its destructor disposes safely
    EXPECT_EQ(kept.Value(), 4);
}

}  // namespace
