#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/SerialDisposable.h"

using namespace Engine;

namespace {

// Disposables that write their name into a shared log when disposed.
struct DisposeLog {
    std::vector<std::string> entries;
    Disposable Make(std::string name) {
        return MakeDisposable([this, name] { entries.push_back(name); });
    }
};

TEST(Disposable, ActionRunsOnceEvenWhenItDisposesItself) {
    int runs = 0;
    Disposable self;
    self = MakeDisposable([&] {
        ++runs;
        self->Dispose();  // re-entrant: must not run the action again
    });
    self->Dispose();
    self->Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(self->IsDisposed());
}

TEST(CompositeDisposable, ItemAddedAfterDisposeIsDisposedAtOnce) {
    DisposeLog log;
    CompositeDisposable composite;
    composite.Add(log.Make("a"));
    composite.Dispose();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a"}));
    composite.Add(log.Make("late"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(composite.Count(), 0);
    composite.Dispose();  // idempotent: nothing disposed twice
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST(CompositeDisposable, ClearDisposesInOrderAndStaysUsableRemoveDisposesOne) {
    DisposeLog log;
    CompositeDisposable composite;
    auto b = log.Make("b");
    composite.Add(log.Make("a"));
    composite.Add(b);
    composite.Add(log.Make("c"));
    EXPECT_TRUE(composite.Remove(b));
    EXPECT_FALSE(composite.Remove(b));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"b"}));
    composite.Clear();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_FALSE(composite.IsDisposed());
    composite.Add(log.Make("d"));  // still usable: kept, not disposed
    EXPECT_EQ(composite.Count(), 1);
    EXPECT_EQ(log.entries.size(), 3u);
    {
        CompositeDisposable scoped;
        scoped.Add(log.Make("scoped"));
    }  // destruction disposes
    EXPECT_EQ(log.entries.back(), "scoped");
}

TEST(CompositeDisposable, ItemsThatAddOrRemoveWhileBeingDisposed) {
    struct Case {
        const char* name;
        bool clear;  // Clear() instead of Dispose()
        std::vector<std::string> expected;
        int countAfter;
    };
    const Case cases[] = {
        // During Dispose the added item is disposed at once; the removed one still once.
        {"dispose", false, {"a", "added", "b"}, 0},
        // During Clear the added item is kept; the removed one is disposed with its batch.
        {"clear", true, {"a", "b"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisposeLog log;
        CompositeDisposable composite;
        Disposable b = log.Make("b");
        composite.Add(MakeDisposable([&] {
            log.entries.push_back("a");
            composite.Add(log.Make("added"));
            composite.Remove(b);
        }));
        composite.Add(b);
        if (c.clear) {
            composite.Clear();
        } else {
            composite.Dispose();
        }
        EXPECT_EQ(log.entries, c.expected);
        EXPECT_EQ(composite.Count(), c.countAfter);
    }
}

TEST(SerialDisposable, ReplacesDisposesPreviousAndDisposesLateItemsAtOnce) {
    DisposeLog log;
    SerialDisposable serial;
    auto first = log.Make("first");
    serial.Set(first);
    serial.Set(first);  // same item again: not disposed
    EXPECT_TRUE(log.entries.empty());
    serial.Set(log.Make("second"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first"}));
    serial.Set(nullptr);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first", "second"}));
    serial.Dispose();
    serial.Set(log.Make("late"));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(serial.Get(), nullptr);
}

TEST(SerialDisposable, PreviousItemMaySetTheNextWhileBeingDisposed) {
    DisposeLog log;
    auto serial = std::make_unique<SerialDisposable>();
    serial->Set(MakeDisposable([&] {
        log.entries.push_back("old");
        serial->Set(log.Make("from-dispose"));
    }));
    serial->Set(log.Make("new"));
    // "new" replaced "old"; "old"'s Dispose then replaced "new".
    EXPECT_EQ(log.entries, (std::vector<std::string>{"old", "new"}));
    serial.reset();  // destruction disposes the held item
    EXPECT_EQ(log.entries, (std::vector<std::string>{"old", "new", "from-dispose"}));
}

}  // namespace
