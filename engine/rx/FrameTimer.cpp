/*
 * Turns per-frame time deltas into one-shot and repeating callbacks. Once and Repeat both go
 * through Start, which subscribes a shared TimerState to the Timers phase. From the next frame on,
 * Step adds the frame's delta and fires what is due. The returned handle refers to the state
 * weakly and ends it through Stop.
 */
#include "engine/rx/FrameTimer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/FrameEvents.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"

namespace Engine {

namespace {

constexpr double kTolerance = 1e-5;

struct TimerState {
    double due = 0.0;
    double period = 0.0;
    bool repeat = false;
    bool unscaled = false;
    long long startFrame = 0;
    double elapsed = 0.0;
    long long index = 0;
    bool stopped = false;
    FrameEvents::Handle handle = 0;
    FrameTimer::Tick tick;

    void Stop() {
        if (stopped) return;
        stopped = true;
        FrameEvents::Unsubscribe(handle);
    }

    // Multiplying by index, rather than adding period again and again, keeps rounding errors from
    // piling up. With due 0.5, period 0.25 and one frame taking elapsed from 0 to 1.0, indexes 0,
    // 1 and 2 fire.
    bool Reached() const {
        return elapsed + kTolerance >= due + static_cast<double>(index) * period;
    }

    // Runs from the Timers phase; the phase's copy of the handler keeps this state (and
    // `tick`) alive while it runs, even if a tick stops the timer.
    void Step() {
        if (stopped || Time::FrameCount() == startFrame) return;
        elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (!repeat) {
            if (elapsed + kTolerance < due) return;
            Stop();
            tick(0);
            return;
        }
        // With such a period Reached would stay true, so the loop below could end only if tick
        // stopped the timer.
        if (period <= 0.0) {
            if (elapsed + kTolerance >= due) tick(index++);
            return;
        }
        while (!stopped && Reached()) tick(index++);
    }
};

Disposable Start(double due, double period, bool repeat, bool unscaled, FrameTimer::Tick tick) {
    auto state = std::make_shared<TimerState>();
    state->due = std::max(due, 0.0);
    state->period = period;
    state->repeat = repeat;
    state->unscaled = unscaled;
    state->startFrame = Time::FrameCount();
    state->tick = std::move(tick);
    // The phase owns the state; the handle only reaches it while it lives.
    state->handle = FrameEvents::Subscribe(FramePhase::Timers, [state] { state->Step(); });
    // A strong capture would form a cycle when tick itself holds the handle.
    std::weak_ptr<TimerState> weak = state;
    return MakeDisposable([weak] {
        if (auto s = weak.lock()) s->Stop();
    });
}

}  // namespace

Disposable FrameTimer::Once(double delaySeconds, bool unscaled, Tick tick) {
    return Start(delaySeconds, 0.0, false, unscaled, std::move(tick));
}

Disposable FrameTimer::Repeat(double dueSeconds, double periodSeconds, bool unscaled, Tick tick) {
    return Start(dueSeconds, periodSeconds, true, unscaled, std::move(tick));
}

}  // namespace Engine
