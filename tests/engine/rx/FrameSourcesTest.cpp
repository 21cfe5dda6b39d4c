/*
 * Drives time-based observables frame by frame and checks on which frame they emit. Step and Steps
 * advance a shared static clock, and handlers run by phase: Update, then Timers, then LateUpdate.
 * Timer, Interval and Throttle wait in the Timers phase, so its handler count shows whether a
 * finished or cancelled wait has unregistered itself. Because Time and FrameEvents are shared
 * state, the table-driven tests reset both before each case.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RxTestFrames.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

using namespace Engine;

namespace {

using FrameSources = RxTest::FrameTest;

TEST_F(FrameSources, TimerFiresOnTheFrameItsDelayIsReached) {
    struct Case {
        const char* name;
        double delay;
        double step;
        float timeScale;
        bool unscaled;
        long long expectedFrame;  // -1: must not fire within 600 frames
    };
    // The expected frame is the delay divided by the scaled step, rounded up, and at least 1: 0.51
    // s at 1/60 is 30.6 steps, so frame 31. Exact multiples must not slip a frame through
    // rounding: five float steps of 0.01 add up to slightly less than 0.05, yet the timer is due
    // on frame 5.
    const Case cases[] = {
        {"zero delay fires on the next frame", 0.0, 1.0 / 60, 1.0f, false, 1},
        {"one step", 1.0 / 60, 1.0 / 60, 1.0f, false, 1},
        {"whole multiple of the step", 0.5, 1.0 / 60, 1.0f, false, 30},
        {"whole multiple of a coarser step", 0.1, 1.0 / 30, 1.0f, false, 3},
        {"whole multiple of a step that rounds down as float", 0.05, 0.01, 1.0f, false, 5},
        {"just past a multiple waits a frame more", 0.51, 1.0 / 60, 1.0f, false, 31},
        {"between two steps", 0.025, 1.0 / 60, 1.0f, false, 2},
        {"half time scale takes twice the frames", 0.5, 1.0 / 60, 0.5f, false, 60},
        {"paused time never fires a scaled timer", 0.5, 1.0 / 60, 0.0f, false, -1},
        {"paused time fires an unscaled timer", 0.5, 1.0 / 60, 0.0f, true, 30},
        {"negative delay acts as zero", -1.0, 1.0 / 60, 1.0f, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        FrameEvents::Clear();
        Time::SetTimeScale(c.timeScale);
        std::vector<long long> firedOn;
        bool completed = false;
        // Frame and value are packed into one number: frame 30 with value 0 gives 3000, so a value
        // other than 0 fails the comparison too.
        Observable<>::Timer(c.delay, c.unscaled)
            .Subscribe([&](long long v) { firedOn.push_back(Frame() * 100 + v); },
                       [&] { completed = true; });
        for (int i = 0; i < 600 && firedOn.empty(); ++i) Step(c.step);
        if (c.expectedFrame < 0) {
            EXPECT_TRUE(firedOn.empty());
        } else {
            EXPECT_EQ(firedOn, (std::vector<long long>{c.expectedFrame * 100}));
            EXPECT_TRUE(completed);
            EXPECT_EQ(FrameEvents::Count(FramePhase::Timers), 0);  // ended itself
        }
    }
}

TEST_F(FrameSources, TimerCreatedDuringAFrameStartsCountingOnTheNextFrame) {
    std::map<std::string, long long> firedOn;
    auto starter = Observable<>::EveryUpdate().Subscribe([&] {
        // Update runs before Timers within a frame, so both timers exist before frame 5 reaches
        // its Timers phase. They must still not count frame 5, or they would fire on 5 instead of
        // 6.
        if (Frame() != 5) return;
        Observable<>::Timer(0.0).Subscribe([&] { firedOn["zero"] = Frame(); });
        Observable<>::Timer(1.0 / 60).Subscribe([&] { firedOn["one step"] = Frame(); });
    });
    Steps(10);
    EXPECT_EQ(firedOn, (std::map<std::string, long long>{{"one step", 6}, {"zero", 6}}));
    starter->Dispose();
}

TEST_F(FrameSources, IntervalEmitsACounterWithoutDriftAndCatchesUp) {
    struct Case {
        const char* name;
        double due;
        double period;
        std::vector<long long> expectedFrames;  // frame of emission 0, 1, 2, ...
    };
    // Emission n is due at due + n * period, not one period after the previous firing frame. With
    // 0.11 s at 1/60 that is 6.6, 13.2 and 19.8 steps, so frames 7, 14 and 20; re-arming from the
    // firing frame would give 21. With 0.01 s, frame 3 reaches 0.05 s and delivers both 0.04 and
    // 0.05.
    const Case cases[] = {
        {"multiple of the step", 0.25, 0.25, {15, 30, 45}},
        {"not a multiple: frames follow the true schedule", 0.11, 0.11, {7, 14, 20}},
        {"shorter than a step: several per frame", 0.01, 0.01, {1, 2, 2, 3, 3}},
        {"due and period differ", 0.5, 0.1, {30, 36, 42}},
        {"zero period: once per frame after the due time", 0.05, 0.0, {3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        FrameEvents::Clear();
        std::vector<long long> frames;
        long long expectedIndex = 0;
        auto source = c.due == c.period ? Observable<>::Interval(c.period)
                                        : Observable<>::Timer(c.due, c.period);
        // The callback uses d, which is assigned before the first step can emit. The run goes on
        // well past the last expected frame, so an emission after Dispose would show up in frames.
        Disposable d = source.Subscribe([&](long long index) {
            EXPECT_EQ(index, expectedIndex++);
            frames.push_back(Frame());
            if (frames.size() == c.expectedFrames.size()) d->Dispose();  // also stops a catch-up
        });
        Steps(120);
        EXPECT_EQ(frames, c.expectedFrames);
        EXPECT_EQ(FrameEvents::Count(FramePhase::Timers), 0);
    }
}

TEST_F(FrameSources, EveryUpdateAndLateUpdateRunInTheirPhasesUntilDisposed) {
    std::vector<std::string> calls;
    // Registered first but logged second: the phase decides the order, not the time of
    // subscription.
    auto marker = FrameEvents::Subscribe(FramePhase::Timers, [&] { calls.push_back("timers"); });
    Disposable update = Observable<>::EveryUpdate().Subscribe([&] { calls.push_back("update"); });
    Disposable late;
    late = Observable<>::EveryLateUpdate().Subscribe([&] {
        calls.push_back("late");
        if (Frame() == 2) late->Dispose();  // from inside its own callback
    });
    Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "timers", "late", "update", "timers",
                                               "late", "update", "timers"}));
    update->Dispose();
    EXPECT_EQ(FrameEvents::Count(FramePhase::Update), 0);
    EXPECT_EQ(FrameEvents::Count(FramePhase::LateUpdate), 0);
    FrameEvents::Unsubscribe(marker);
}

// Throttle: values are pushed from an Update handler, as a script's Update would.
class ThrottleTest : public RxTest::FrameTest {
protected:
    // Call at most once per test: a second call replaces the schedule but adds another handler, so
    // each value would be pushed twice.
    void PushOn(std::map<long long, int> schedule) {
        _schedule = std::move(schedule);
        _pusher = FrameEvents::Subscribe(FramePhase::Update, [this] {
            auto it = _schedule.find(Frame());
            if (it != _schedule.end()) source.OnNext(it->second);
        });
    }
    // (frame, value) of every throttled emission.
    void Record(const Observable<int>& stream) {
        stream.Subscribe([this](int v) { emitted.emplace_back(Frame(), v); });
    }

    Subject<int> source;
    std::vector<std::pair<long long, int>> emitted;

private:
    std::map<long long, int> _schedule;
    FrameEvents::Handle _pusher = 0;
};

TEST_F(ThrottleTest, EmitsTheLastValueOnceAfterAQuietPeriodAndRestartsOnEachValue) {
    PushOn({{1, 1}, {3, 2}, {4, 3}, {20, 4}});
    Record(source.Throttle(0.1));  // 6 frames at 1/60
    Steps(40);
    using E = std::vector<std::pair<long long, int>>;
    // Values on frames 1, 3 and 4 keep restarting the wait; the 3 from frame 4 then stays
    // undisturbed for six frames and comes out on 10. The 4 pushed on frame 20 follows on 26.
    EXPECT_EQ(emitted, (E{{10, 3}, {26, 4}}));
    EXPECT_EQ(FrameEvents::Count(FramePhase::Timers), 0);  // no timer left between bursts
}

TEST_F(ThrottleTest, WaitsOnScaledTimeUnlessUnscaled) {
    PushOn({{1, 7}});
    Record(source.Throttle(0.1));
    // Multiplying by 10 tells the unscaled stream's output from the scaled one: 70 on frame 7,
    // while 7 stays pending until time runs again.
    Record(source.Throttle(0.1, true).Select([](int v) { return v * 10; }));
    Time::SetTimeScale(0.0f);
    Steps(30);  // frames 1..30: the scaled wait counts nothing
    using E = std::vector<std::pair<long long, int>>;
    EXPECT_EQ(emitted, (E{{7, 70}}));
    Time::SetTimeScale(1.0f);
    Steps(6);  // frames 31..36 count
    EXPECT_EQ(emitted, (E{{7, 70}, {36, 7}}));
}

TEST_F(ThrottleTest, CompletionFlushesThePendingValueAndDisposeCancelsIt) {
    bool completed = false;
    source.Throttle(0.5).Subscribe([this](int v) { emitted.emplace_back(Frame(), v); },
                                   [&] { completed = true; });
    Subject<int> other;
    int cancelledValues = 0;
    auto cancelled = other.Throttle(0.1).Subscribe([&](int) { ++cancelledValues; });

    Step();
    source.OnNext(5);
    other.OnNext(1);
    Step();
    // Completion on frame 2 delivers the pending 5 at once instead of waiting out 0.5 s. The other
    // stream's wait would end within the 20 frames below if Dispose did not cancel it.
    source.OnCompleted();
    cancelled->Dispose();
    using E = std::vector<std::pair<long long, int>>;
    EXPECT_EQ(emitted, (E{{2, 5}}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(FrameEvents::Count(FramePhase::Timers), 0);
    Steps(20);
    EXPECT_EQ(cancelledValues, 0);
}

TEST_F(ThrottleTest, SourceDestroyedWhileAValueIsPendingStillDeliversIt) {
    // The pending wait owns the subscription's state, not the source; ASan checks the rest.
    auto owned = std::make_unique<Subject<int>>();
    std::vector<int> got;
    owned->Throttle(0.05).Subscribe([&](int v) { got.push_back(v); });
    owned->OnNext(9);
    owned.reset();
    Steps(5);
    EXPECT_EQ(got, (std::vector<int>{9}));
}

}  // namespace
