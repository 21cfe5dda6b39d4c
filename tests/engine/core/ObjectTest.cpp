/*
 * Covers three basics: objects that report their own death, the global per-phase frame handlers,
 * and the global clock. The object tests use a local object, while handlers and time are shared by
 * the whole process, so those tests clear or reset them to keep state from leaking.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// The using-declarations make MarkDestroyed and the constructors available, so a test can kill an
// object directly without a scene.
struct Killable : Object {
    using Object::MarkDestroyed;
    using Object::Object;
};

TEST(Object, TokenOutlivesObjectAndListenersRunOnce) {
    // Declared outside the block so it can be asked again after the object's memory is gone.
    AliveToken token;
    std::vector<int> order;
    {
        Killable obj("a");
        token = obj.GetAliveToken();
        obj.AddDestroyListener([&] { order.push_back(1); });
        auto removed = obj.AddDestroyListener([&] { order.push_back(99); });
        obj.AddDestroyListener([&] { order.push_back(2); });
        obj.RemoveDestroyListener(removed);
        EXPECT_TRUE(token.IsAlive());
        obj.MarkDestroyed();
        EXPECT_FALSE(token.IsAlive());
        obj.MarkDestroyed();                                  // second destroy is a no-op
        obj.AddDestroyListener([&] { order.push_back(3); });  // already dead: runs at once
    }
    EXPECT_FALSE(token.IsAlive());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(FrameEvents, HandlersAddedOrRemovedDuringRun) {
    FrameEvents::Clear();
    std::vector<std::string> calls;
    // Captured by reference and filled in after the first handler is subscribed, so that handler
    // sees the real handle when it runs.
    FrameEvents::Handle second = 0;
    FrameEvents::Subscribe(FramePhase::Update, [&] {
        calls.push_back("first");
        FrameEvents::Unsubscribe(second);
        // A handler added during a run waits for the next one. Each run adds another, so the
        // second run calls the "late" from the first run and leaves its own uncalled.
        FrameEvents::Subscribe(FramePhase::Update, [&] { calls.push_back("late"); });
    });
    second = FrameEvents::Subscribe(FramePhase::Update, [&] { calls.push_back("second"); });
    FrameEvents::Run(FramePhase::Update);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    FrameEvents::Run(FramePhase::Update);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    // The handlers hold references to locals of this test, so they must be gone before it returns.
    FrameEvents::Clear();
    EXPECT_EQ(FrameEvents::Count(FramePhase::Update), 0);
}

TEST(Time, ScaledUnscaledAndClampedSteps) {
    Time::Reset();
    Time::SetTimeScale(0.5f);
    Time::Advance(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    Time::Advance(5.0);  // a stall is clamped for simulation but counted as real time
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    // 0.1 + 5.0: real time adds up the raw steps, untouched by both the scale and the clamp.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 5.1);
    EXPECT_EQ(Time::FrameCount(), 2);
    // Otherwise the time scale of 0.5 would carry over into later tests.
    Time::Reset();
}

}  // namespace

namespace {

TEST(FrameEvents, IsSubscribedFollowsUnsubscribeAndClear) {
    FrameEvents::Clear();
    // Two different phases, so that removing one handle is seen to leave a handle of another phase
    // alone.
    const auto a = FrameEvents::Subscribe(FramePhase::Tweens, [] {});
    const auto b = FrameEvents::Subscribe(FramePhase::Physics, [] {});
    EXPECT_TRUE(FrameEvents::IsSubscribed(a));
    FrameEvents::Unsubscribe(a);
    EXPECT_FALSE(FrameEvents::IsSubscribed(a));
    EXPECT_TRUE(FrameEvents::IsSubscribed(b));
    FrameEvents::Clear();
    EXPECT_FALSE(FrameEvents::IsSubscribed(b));
    // Zero is never a live handle, so it can stand for "not subscribed".
    EXPECT_FALSE(FrameEvents::IsSubscribed(0));
}

}  // namespace
