/*
 * Exercises the tween manager's global side: its one subscription to the Tweens phase, resets,
 * kills by id or all at once, and stepping order. The fixture plays frames by hand, and counted
 * writes and callbacks show which tweens were stepped, completed or dropped.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using TweenTesting::Property;

namespace {

class TweenManagerTest : public TweenTesting::TweenFixture {};

TEST_F(TweenManagerTest, InstallingAgainDoesNotStepTwice) {
    Property p;
    Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    TweenManager::Install();
    TweenManager::Install();
    // A second handler would step the tween twice per frame and leave it at 1 after 30 frames
    // instead of 0.5.
    EXPECT_EQ(FrameEvents::Count(FramePhase::Tweens), 1);
    Frames(30);
    EXPECT_NEAR(p.value, 0.5f, 1e-4f);
}

TEST_F(TweenManagerTest, ResetAfterFrameEventsClearSubscribesAgainOnNextTween) {
    Property a;
    Tweens::To<float>(a.Get(), a.Set(), 1.0f, 1.0f);
    FrameEvents::Clear();
    int callbacks = 0;
    TweenManager::Reset();  // the old tween dies without callbacks
    Property b;
    // Creating this tween has to bring back the handler that Clear removed; otherwise it would
    // never be stepped or complete.
    Tweens::To<float>(b.Get(), b.Set(), 1.0f, 0.5f)->OnComplete([&] { ++callbacks; });
    Frames(30);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(a.writes, 0);
}

TEST_F(TweenManagerTest, ResetRunsNoCallbacks) {
    int callbacks = 0;
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::Virtual(0, 1, 1, [](float) {})->OnKill([&] { ++callbacks; }))->OnKill([&] {
        ++callbacks;
    });
    TweenManager::Reset();
    EXPECT_FALSE(seq->IsActive());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenManagerTest, KillByIdAndKillAllCountWhatTheyKill) {
    Property a, b, c;
    int completes = 0;
    Tweens::To<float>(a.Get(), a.Set(), 1.0f, 1.0f)->SetId("ui");
    Tweens::To<float>(b.Get(), b.Set(), 1.0f, 1.0f)->SetId("ui")->OnComplete([&] { ++completes; });
    Tweens::To<float>(c.Get(), c.Set(), 1.0f, 1.0f)->SetId("world")->OnComplete([&] {
        ++completes;
    });
    auto paused = Tweens::Virtual(0, 1, 1, [](float) {});
    paused->Pause();
    EXPECT_EQ(TweenManager::Count(), 4);
    EXPECT_EQ(TweenManager::PlayingCount(), 3);
    Frames(5);
    // Kills both "ui" tweens and completes them first, so a jumps to its end value and b's
    // OnComplete runs. The "world" tween is untouched.
    EXPECT_EQ(TweenManager::KillById("ui", true), 2);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TweenManager::KillById("ui"), 0);
    EXPECT_EQ(TweenManager::Count(), 2);
    // Counts the paused tween as well, and completes nothing.
    EXPECT_EQ(TweenManager::KillAll(), 2);
    EXPECT_EQ(completes, 1);
    Frame();
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenManagerTest, TweensStepInCreationOrder) {
    float shared = 0.0f;
    Tweens::To<float>([] { return 0.0f; }, [&](const float&) { shared = 1.0f; }, 1.0f, 1.0f);
    Tweens::To<float>([] { return 0.0f; }, [&](const float&) { shared = 2.0f; }, 1.0f, 1.0f);
    Frame();
    EXPECT_EQ(shared, 2.0f) << "the later tween writes last";
}

TEST_F(TweenManagerTest, KillAllFromACallbackDuringTheFrame) {
    Property a, b;
    // Created first, so on frame 6 it runs ahead of a's tween and kills it in the middle of the
    // manager's pass.
    Tweens::DelayedCall(0.1f, [] { TweenManager::KillAll(); });
    Tweens::To<float>(a.Get(), a.Set(), 1.0f, 1.0f);
    Frames(6);
    const int writes = a.writes;
    Tweens::To<float>(b.Get(), b.Set(), 1.0f, 1.0f);
    Frames(10);
    EXPECT_EQ(a.writes, writes);
    EXPECT_EQ(b.writes, 10) << "tweens made after KillAll play normally";
}

}  // namespace
