/*
 * Pins down the life of a single tween: when it first steps, when it completes, how loops, delays
 * and time scale count, in which order callbacks run, and what killing, seeking and linking do.
 * Frames are played by hand at 60 per second, so expected frames follow from duration and delay.
 * Property stands in for the animated value and counts writes, which reveals a tween that still
 * writes after its death. Entries made with Record carry the frame number, so one log comparison
 * covers both order and time.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/math/Quaternion.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;
using TweenTesting::Destroyable;
using TweenTesting::Property;

namespace {

class TweenTiming : public TweenTesting::TweenFixture {};

TEST_F(TweenTiming, FirstStepIsInTheFrameAfterCreation) {
    Property p;
    // Created between frames (frame 0): moves in frame 1.
    Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    EXPECT_EQ(p.writes, 0);
    Frame();
    EXPECT_NEAR(p.value, 1.0f / 60.0f, 1e-6f);

    // Created inside frame 2 before its Tweens phase (as a script's Update would):
    // untouched in frame 2, first delta in frame 3.
    Property q;
    // Frame() is split into its two halves here, so the tween can be created after the frame has
    // begun but before the Tweens phase runs.
    Time::Advance(1.0 / 60.0);
    Tweens::To<float>(q.Get(), q.Set(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    FrameEvents::Run(FramePhase::Tweens);
    EXPECT_EQ(q.writes, 0);
    Frame();
    EXPECT_NEAR(q.value, 1.0f / 60.0f, 1e-6f);
}

TEST_F(TweenTiming, FromValueIsReadAtFirstStepNotAtCreation) {
    Property p;
    p.value = 5.0f;
    Tweens::To<float>(p.Get(), p.Set(), 10.0f, 1.0f)->SetEase(Ease::Linear);
    // Half of the way from 7 to 10 is 8.5. Had the tween kept the 5 from its creation, the result
    // would be 7.5.
    p.value = 7.0f;  // moved between creation and the first step
    Frames(30);
    EXPECT_NEAR(p.value, 8.5f, 1e-4f);
}

struct CompletionCase {
    const char* name;
    friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
    float duration;
    float delay;
    int loops;
    // Counted from 1, as the first played frame is frame 1. It includes the delay.
    long long completeFrame;
    int stepCompletes;
};

class CompletionFrames : public TweenTesting::TweenFixture,
                         public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionFrames, CompletesOnTheExpectedFrame) {
    const CompletionCase& c = GetParam();
    Property p;
    long long completedAt = -1;
    int steps = 0;
    int completes = 0;
    Tweens::To<float>(p.Get(), p.Set(), 2.0f, c.duration)
        ->SetDelay(c.delay)
        ->SetLoops(c.loops)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] {
            ++completes;
            completedAt = Now();
        });
    // Stops one frame short of the expected one. For a tween due on frame 1 this plays no frames
    // at all.
    Frames(static_cast<int>(c.completeFrame) - 1);
    EXPECT_EQ(completes, 0) << "completed early";
    // Plays the expected frame and two more, so a second completion would be caught as well.
    Frames(3);
    EXPECT_EQ(completedAt, c.completeFrame);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(p.value, 2.0f);
}

// Delay and duration add up: 0.5 s and 0.5 s end on frame 60, and a delay of 0.1 s alone ends on
// frame 6. Four loops of 15 frames also end on frame 60, with one step-complete each. A tween of
// zero duration makes a single pass, whatever its loop count.
INSTANTIATE_TEST_SUITE_P(
    Tween, CompletionFrames,
    ::testing::Values(CompletionCase{"OneSecond", 1.0f, 0.0f, 1, 60, 1},
                      CompletionCase{"ZeroDuration", 0.0f, 0.0f, 1, 1, 1},
                      CompletionCase{"ZeroDurationIgnoresLoops", 0.0f, 0.0f, 5, 1, 1},
                      CompletionCase{"DelayThenHalfSecond", 0.5f, 0.5f, 1, 60, 1},
                      CompletionCase{"ZeroDurationAfterDelay", 0.0f, 0.1f, 1, 6, 1},
                      CompletionCase{"FourQuarterLoops", 0.25f, 0.0f, 4, 60, 4}),
    [](const auto& row) { return std::string(row.param.name); });

struct LoopCase {
    const char* name;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
    LoopType type;
    int loops;
    // An incremental loop starts each pass where the last one ended: 0.3 plus three times 2.4
    // gives 7.5.
    float expectedEnd;  // from 0.3 to 2.7
};

class Loops : public TweenTesting::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, EndValueAfterAllPasses) {
    const LoopCase& c = GetParam();
    Property p;
    p.value = 0.3f;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 2.7f, 0.5f)
                     ->SetEase(Ease::OutBack)
                     ->SetLoops(c.loops, c.type);
    Frames(30);
    EXPECT_EQ(p.value, 2.7f) << "first pass must end exactly on the end value";
    // The first pass is already played; this covers the remaining passes of 30 frames and five
    // more, in which nothing may change.
    Frames(30 * (c.loops - 1) + 5);
    EXPECT_FALSE(tween->IsActive());
    // Adding the same distance several times gathers rounding errors, so this type gets a
    // tolerance. The others end on a value they were given and must match it exactly.
    if (c.type == LoopType::Incremental) {
        EXPECT_NEAR(p.value, c.expectedEnd, 1e-5f);
    } else {
        EXPECT_EQ(p.value, c.expectedEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tween, Loops,
    ::testing::Values(LoopCase{"RestartEndsAtEnd", LoopType::Restart, 3, 2.7f},
                      LoopCase{"YoyoEvenEndsExactlyAtStart", LoopType::Yoyo, 2, 0.3f},
                      LoopCase{"YoyoFourEndsExactlyAtStart", LoopType::Yoyo, 4, 0.3f},
                      LoopCase{"YoyoOddEndsAtEnd", LoopType::Yoyo, 3, 2.7f},
                      LoopCase{"IncrementalAddsEachPass", LoopType::Incremental, 3, 7.5f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TweenTiming, YoyoBackwardPassMirrorsTheForwardOne) {
    Property p;
    std::vector<float> values;
    Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.5f)
        ->SetEase(Ease::InCubic)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnUpdate([&] { values.push_back(p.value); });
    // Samples are stored from index 0, so frame i is at i - 1 and its mirror, frame 60 - i, at 59
    // - i. Frames 10 and 50, for example, are compared through values[9] and values[49].
    Frames(60);
    ASSERT_EQ(values.size(), 60u);
    // Frame i of the forward pass shows what frame (60 - i) of the backward pass shows.
    for (int i = 1; i < 30; ++i) EXPECT_NEAR(values[i - 1], values[59 - i], 1e-5f) << i;
}

TEST_F(TweenTiming, InfiniteLoopsNeverComplete) {
    Property p;
    int steps = 0;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.1f)->SetLoops(-1)->OnStepComplete([&] {
        ++steps;
    });
    EXPECT_TRUE(std::isinf(tween->FullDuration()));
    Frames(600);
    EXPECT_TRUE(tween->IsPlaying());
    // A pass of 0.1 s takes 6 frames, so 600 frames hold 100 passes.
    EXPECT_EQ(steps, 100);
    tween->Complete();  // ends the current pass
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(p.value, 1.0f);
}

TEST_F(TweenTiming, BigStepCrossingPassesFiresEveryStepCompleteThenUpdateOrder) {
    Property p;
    Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.1f)
        ->SetLoops(3)
        ->OnUpdate(Record("update"))
        ->OnStepComplete(Record("step"))
        ->OnComplete(Record("complete"))
        ->OnKill(Record("kill"));
    // One step covers all three passes of 0.1 s. The value is updated once for the whole step,
    // then each crossed pass reports, and completion and kill follow in that order.
    Frame(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"update@1", "step@1", "step@1", "step@1", "complete@1",
                                             "kill@1"}));
}

// ---- scaled and unscaled time ------------------------------------------------------

struct TimeScaleCase {
    const char* name;
    friend void PrintTo(const TimeScaleCase& c, std::ostream* os) { *os << c.name; }
    bool unscaled;
    float delay;
    bool expectMoved;
};

class TimeScaleZero : public TweenTesting::TweenFixture,
                      public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimeScaleZero, OnlyUnscaledTweensAndTheirDelaysRun) {
    const TimeScaleCase& c = GetParam();
    Time::SetTimeScale(0.0f);
    Property p;
    bool completed = false;
    Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.5f)
        ->SetUpdate(c.unscaled)
        ->SetDelay(c.delay)
        ->OnComplete([&] { completed = true; });
    // Plays delay plus duration in whole frames, such as 45 for 0.25 s and 0.5 s. An unscaled
    // tween is finished by then, while a scaled one has not even got through its delay.
    Frames(static_cast<int>(std::lround((c.delay + 0.5f) * 60.0f)));
    EXPECT_EQ(completed, c.expectMoved);
    EXPECT_EQ(p.value, c.expectMoved ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TimeScaleZero,
                         ::testing::Values(TimeScaleCase{"Scaled", false, 0.0f, false},
                                           TimeScaleCase{"ScaledWithDelay", false, 0.25f, false},
                                           TimeScaleCase{"Unscaled", true, 0.0f, true},
                                           TimeScaleCase{"UnscaledWithDelay", true, 0.25f, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TweenTiming, DelayedCallRunsOnUnscaledTimeByDefault) {
    Time::SetTimeScale(0.0f);
    long long unscaledAt = -1;
    bool scaledRan = false;
    Tweens::DelayedCall(0.5f, [&] { unscaledAt = Now(); });
    auto scaled = Tweens::DelayedCall(
        0.5f, [&] { scaledRan = true; }, false);
    // Real time is far past the half second, but with a time scale of 0 the scaled call has not
    // advanced.
    Frames(90);
    EXPECT_EQ(unscaledAt, 30);
    EXPECT_FALSE(scaledRan);
    Time::SetTimeScale(2.0f);
    // At double speed, 15 frames give the scaled call its half second.
    Frames(15);
    EXPECT_TRUE(scaledRan);
}

TEST_F(TweenTiming, KillingADelayedCallCancelsIt) {
    bool ran = false;
    auto call = Tweens::DelayedCall(0.1f, [&] { ran = true; });
    Frames(3);
    call->Kill();
    Frames(20);
    EXPECT_FALSE(ran);
}

// ---- kill, complete and callbacks --------------------------------------------------

struct KillCase {
    const char* name;
    friend void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
    bool complete;
    std::vector<std::string> expected;
    float expectedValue;
};

class KillOrder : public TweenTesting::TweenFixture,
                  public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillOrder, CallbacksAndValues) {
    const KillCase& c = GetParam();
    Property p;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 4.0f, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->OnComplete(Record("complete"))
                     ->OnKill(Record("kill"));
    Frames(15);
    // At frame 15 the value is a quarter of the way to 4, so a plain kill leaves 1. A completing
    // kill first writes 4 and runs OnComplete, and then runs OnKill.
    tween->Kill(c.complete);
    EXPECT_EQ(log, c.expected);
    EXPECT_NEAR(p.value, c.expectedValue, 1e-5f);
    const int writes = p.writes;
    Frames(60);
    EXPECT_EQ(p.writes, writes) << "a killed tween must not write again";
    EXPECT_EQ(log, c.expected) << "no callback after death";
}

INSTANTIATE_TEST_SUITE_P(
    Tween, KillOrder,
    ::testing::Values(KillCase{"KillInPlace", false, {"kill@15"}, 1.0f},
                      KillCase{"KillCompleting", true, {"complete@15", "kill@15"}, 4.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TweenTiming, CompleteWithoutAutoKillStaysAtEndUntilRestarted) {
    Property p;
    int completes = 0;
    auto tween =
        Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetAutoKill(false)->OnComplete([&] {
            ++completes;
        });
    Frames(5);
    tween->Complete();
    // A second call on a finished tween must not run OnComplete again.
    tween->Complete();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(p.value, 1.0f);
    Frames(5);
    EXPECT_EQ(p.value, 1.0f);
    tween->Restart();
    Frame();
    EXPECT_GT(p.value, 0.0f);
    // A small value shows that the restart runs from the original start of 0. If it had read the
    // start again, it would go from 1 to 1 and never drop.
    EXPECT_LT(p.value, 0.1f);
    tween->Kill(true);  // restarted, so it completes once more
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTiming, CallbackKillingItsOwnTweenStopsTheStep) {
    Property p;
    int updates = 0;
    bool completed = false;
    int kills = 0;
    // Declared before the tween is built so that the step callback can capture it by reference.
    // The handle is assigned before a frame runs, so the callback never sees it empty.
    TweenPtr tween;
    tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.1f)
                ->SetLoops(5)
                ->OnUpdate([&] { ++updates; })
                ->OnStepComplete([&] { tween->Kill(); })
                ->OnComplete([&] { completed = true; })
                ->OnKill([&] { ++kills; });
    Frame(0.3);  // crosses three passes; the first step-complete kills it
    EXPECT_FALSE(tween->IsActive());
    // The update runs before the step callbacks, so it is counted once. After the kill, the
    // remaining passes and OnComplete are skipped.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(kills, 1);
    const int writes = p.writes;
    Frames(30);
    EXPECT_EQ(p.writes, writes);
}

TEST_F(TweenTiming, SetterKillingItsTweenIsNotCalledAgain) {
    Property p;
    TweenPtr tween;
    int calls = 0;
    tween = Tweens::To<float>([] { return 0.0f; },
                              [&](const float&) {
                                  ++calls;
                                  // The setter ends the tween from inside the tween's own step.
                                  // The nine frames that follow must not reach it again.
                                  tween->Kill();
                              },
                              1.0f, 1.0f);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTiming, TweenCreatedInOnCompleteStartsNextFrame) {
    Property a;
    Property b;
    long long bStarted = -1;
    long long bCompleted = -1;
    Tweens::To<float>(a.Get(), a.Set(), 1.0f, 0.5f)->OnComplete([&] {
        Tweens::To<float>(b.Get(), b.Set(), 1.0f, 0.5f)
            ->OnStart([&] { bStarted = Now(); })
            ->OnComplete([&] { bCompleted = Now(); });
    });
    Frames(30);
    EXPECT_EQ(b.writes, 0);
    Frames(31);
    // The first tween completes on frame 30. The new one starts on frame 31 and needs 30 frames
    // counting that one, so it completes on frame 60.
    EXPECT_EQ(bStarted, 31);
    EXPECT_EQ(bCompleted, 60);
    EXPECT_EQ(b.value, 1.0f);
}

TEST_F(TweenTiming, RestartFromOnCompleteKeepsTheTweenAlive) {
    Property p;
    int completes = 0;
    TweenPtr tween;
    tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.25f)->OnComplete([&] {
        // Restarts after the first and second completion and lets the third stand. Each pass is 15
        // frames, so the frames played below leave ample room for three.
        if (++completes < 3) tween->Restart();
    });
    Frames(15);
    EXPECT_TRUE(tween->IsActive()) << "auto-kill must not undo a restart made in OnComplete";
    Frames(60);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTiming, CallsOnADeadHandleDoNothing) {
    Property p;
    int callbacks = 0;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.1f)->OnComplete([&] { ++callbacks; });
    Frames(10);
    ASSERT_FALSE(tween->IsActive());
    ASSERT_EQ(callbacks, 1);
    const float value = p.value;
    const int writes = p.writes;
    // The tween has completed and been killed, so this must not replace the stored callback. The
    // addition of 100 would make a wrong call stand out in the count.
    tween->OnComplete([&] { callbacks += 100; });
    tween->Restart();
    tween->Rewind();
    tween->Goto(0.05f);
    tween->Play();
    tween->Complete();
    tween->Kill(true);
    Frames(10);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(p.writes, writes);
    EXPECT_EQ(p.value, value);
    // The handle still answers questions after death: it reports that the tween had completed.
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenTiming, DeadTweenReleasesCallbacksThatHoldItsHandle) {
    std::weak_ptr<Tween> weak;
    {
        Property p;
        auto tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.1f);
        // The tween holds the callback and the callback holds the tween, so neither could be freed
        // if dying did not clear the callbacks.
        tween->OnComplete([tween] { (void)tween->IsActive(); });  // a cycle until death
        weak = tween;
        Frames(10);
    }
    // The local handle is gone by now. One more frame runs before the check, so a reference the
    // manager drops at its next step also counts as released.
    Frames(1);
    EXPECT_TRUE(weak.expired());
}

// ---- seeking -----------------------------------------------------------------------

TEST_F(TweenTiming, RewindGotoAndRestart) {
    Property p;
    p.value = 1.0f;
    int starts = 0;
    int completes = 0;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 3.0f, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(2)
                     ->SetDelay(0.5f)
                     ->OnStart([&] { ++starts; })
                     ->OnComplete([&] { ++completes; });

    tween->Rewind();  // never started: nothing to restore, nothing written
    EXPECT_EQ(p.writes, 0);
    // Rewind also pauses, even on a tween that has not started, so it has to be set going again.
    tween->Play();
    Frames(30 + 30);  // delay, then half of the first pass
    // After 30 frames of delay and 30 of the first pass, the value is halfway from 1 to 3.
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);
    tween->Rewind();
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_FALSE(tween->IsPlaying());
    Frames(10);
    EXPECT_EQ(p.value, 1.0f);

    // Time 1.5 is counted without the delay, so it falls half a second into the second pass. Loops
    // start over by default, which gives 2 again.
    tween->Goto(1.5f);  // half of the second pass, no delay, paused
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);
    EXPECT_NEAR(tween->Elapsed(), 1.5f, 1e-6f);
    EXPECT_FALSE(tween->IsPlaying());
    Frames(5);
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);

    tween->Restart();  // delay re-armed
    // One frame before the delay of 30 frames is over the value must still be the start. The next
    // call plays that last delay frame and both passes of 60.
    Frames(29);
    EXPECT_EQ(p.value, 1.0f);
    Frames(1 + 120);
    EXPECT_EQ(completes, 1);
    // OnStart fires once in the tween's life, not again after a rewind or a restart.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(p.value, 3.0f);
}

TEST_F(TweenTiming, GotoTheEndCompletes) {
    Property p;
    int completes = 0;
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 3.0f, 1.0f)->OnComplete([&] { ++completes; });
    // The time lies beyond the one-second end, so the tween completes within the call, without a
    // frame being played, and auto-kill then ends it.
    tween->Goto(5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(p.value, 3.0f);
    EXPECT_FALSE(tween->IsActive());
}

// ---- link --------------------------------------------------------------------------

struct Target : Destroyable {
    float x = 0.0f;
};

TEST_F(TweenTiming, LinkedTweenDiesWithItsObjectAndNeverTouchesItAgain) {
    // Held by a raw pointer so that the test picks the moment of deletion, while the tween's
    // accessors still carry the address.
    auto* target = new Target();
    int writesAfterDeath = 0;
    bool dead = false;
    bool completed = false;
    int kills = 0;
    auto tween = Tweens::To<float>([target] { return target->x; },
                                   [target, &dead, &writesAfterDeath](const float& v) {
                                       if (dead) ++writesAfterDeath;
                                       target->x = v;  // ASan reports a write after delete
                                   },
                                   1.0f, 1.0f)
                     ->SetLink(*target)
                     ->OnComplete([&] { completed = true; })
                     ->OnKill([&] { ++kills; });
    Frames(10);
    EXPECT_GT(target->x, 0.0f);
    // Set before the delete, so a write made during the destruction itself would be counted too.
    dead = true;
    delete target;
    // No frame has run since the delete, so the link must have killed the tween from within the
    // object's destruction.
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(kills, 1);
    Frames(60);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenTiming, LinkToObjectDestroyedInAnotherTweensCallback) {
    // Lives on the stack and is merely marked as destroyed, so the setter can still ask it whether
    // it is alive.
    Target target;
    int writesAfterDeath = 0;
    // Created first and therefore stepped first: on frame 6 the target dies in the same pass in
    // which the linked tween is still due. A write on that very frame would be counted.
    Tweens::DelayedCall(0.1f, [&] { target.MarkDestroyed(); });
    Tweens::To<float>([] { return 0.0f; },
                      [&](const float&) {
                          if (!target.IsAlive()) ++writesAfterDeath;
                      },
                      1.0f, 1.0f)
        ->SetLink(target);
    Frames(30);
    EXPECT_EQ(writesAfterDeath, 0);
}

TEST_F(TweenTiming, LinkToDeadObjectKillsAtOnceAndKilledTweenUnlinks) {
    Target dead;
    dead.MarkDestroyed();
    Property p;
    // Linking to an object that is already gone kills the tween within the call, before it has
    // written anything.
    auto tween = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetLink(dead);
    EXPECT_FALSE(tween->IsActive());
    Frames(5);
    EXPECT_EQ(p.writes, 0);

    // A tween killed first leaves no listener behind on a living object.
    int kills = 0;
    {
        Target alive;
        auto other = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f)->SetLink(alive)->OnKill([&] {
            ++kills;
        });
        // The tween dies before its object. When the block ends and the object goes, OnKill must
        // not run a second time.
        other->Kill();
        EXPECT_EQ(kills, 1);
    }
    EXPECT_EQ(kills, 1);
}

// ---- value types -------------------------------------------------------------------

TEST_F(TweenTiming, FromRelativeAndOtherValueTypes) {
    Property p;
    p.value = 10.0f;
    // From swaps the direction: 2 becomes the start, written at once, and the 10 the property held
    // becomes the end.
    Tweens::To<float>(p.Get(), p.Set(), 2.0f, 0.5f)->From();
    EXPECT_EQ(p.value, 2.0f) << "From jumps to the from-value at once";
    Frames(30);
    EXPECT_EQ(p.value, 10.0f);

    Property r;
    r.value = 1.0f;
    // A relative end is added to the start, so 1 and 2 give 3.
    Tweens::To<float>(r.Get(), r.Set(), 2.0f, 0.5f)->SetRelative();
    Frames(30);
    EXPECT_EQ(r.value, 3.0f);

    int counter = 0;
    std::vector<int> seen;
    Tweens::To<int>([&] { return counter; },
                    [&](const int& v) {
                        counter = v;
                        seen.push_back(v);
                    },
                    3, 0.1f)
        ->SetEase(Ease::Linear);
    Frames(6);
    // Each frame advances the raw value by 0.5, so it passes 0.5, 1, 1.5, 2, 2.5 and 3. Halves
    // round up; plain truncation would give 0, 1, 1, 2, 2, 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 3}));

    glm::vec4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    Tweens::To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
                          glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 0.5f)
        ->SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST_F(TweenTiming, QuaternionSlerpsTheShortWay) {
    glm::quat rotation = Quaternion::Identity;
    const glm::quat end = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Tweens::To<glm::quat>([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, end,
                          1.0f)
        ->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Identity), 45.0f, 1e-2f);
    // Mixing the components without normalizing would shrink the quaternion to a length of about
    // 0.92 at the halfway point.
    EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
    Frames(30);
    EXPECT_EQ(rotation, end);
}

}  // namespace
