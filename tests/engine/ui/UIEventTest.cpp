/*
 * Checks that a UIEvent copes with listeners that change or destroy it while it is being invoked.
 * Listeners log their calls, and the log shows who ran in which pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"

using namespace Engine;

namespace {

TEST(UIEvent, ListenersMayRemoveThemselvesAndOthersDuringInvoke) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    // Captured by reference because the tokens are assigned only after AddListener returns.
    UIEvent<int>::Token self = 0, victim = 0;
    self = event.AddListener([&](int v) {
        calls.push_back("self" + std::to_string(v));
        // The lambda goes on using its captures after this, so its callable must stay alive until
        // it returns.
        event.RemoveListener(self);
        event.RemoveListener(victim);
        event.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    victim = event.AddListener([&](int v) { calls.push_back("victim" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1"}));  // victim skipped, late waits
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "late2"}));
    event.RemoveListener(12345);  // unknown tokens are ignored
    // Only the late listener remains.
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(UIEvent, InvokeSurvivesTheEventBeingDestroyedByAListener) {
    auto event = std::make_unique<UIEvent<>>();
    int after = 0;
    // Destroys the event inside its own Invoke, which therefore cannot touch its members
    // afterwards.
    event->AddListener([&event] { event.reset(); });
    event->AddListener([&after] { ++after; });  // still in the snapshot
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);
}

}  // namespace
