/*
 * Pins down what KitEvent allows while it is raising: handlers may remove themselves or others and
 * add new ones, and removing a dead token does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/publisher/KitEvent.h"

using Platform::KitEvent;

namespace {

TEST(KitEvent, HandlersMayRemoveThemselvesAndOthersWhileRaised) {
    KitEvent<int> event;
    std::vector<std::string> calls;
    // The handlers capture the tokens by reference, because Add returns a token only after the
    // lambda has been made.
    KitEvent<int>::Token self = 0;
    KitEvent<int>::Token later = 0;
    self = event.Add([&](int v) {
        calls.push_back("self" + std::to_string(v));
        event.Remove(self);  // the running handler goes away mid-call
        calls.push_back("after-remove");
    });
    event.Add([&](int v) {
        calls.push_back("second" + std::to_string(v));
        event.Remove(later);
        event.Add([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    later = event.Add([&](int) { calls.push_back("later"); });

    event.Raise(1);
    // "later" is removed before its turn and so is skipped; the handler added during this raise
    // waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "after-remove", "second1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second2", "added2"}));
    // "second" plus two "added" handlers makes 3.
    EXPECT_EQ(event.Count(), 3);  // "second" added one more during the second raise
}

TEST(KitEvent, RemovingUnknownOrRemovedTokensIsHarmless) {
    KitEvent<> event;
    int runs = 0;
    const auto token = event.Add([&] { ++runs; });
    event.Remove(token);
    event.Remove(token);
    event.Remove(12345);
    event.Raise();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(event.Count(), 0);
}

}  // namespace
