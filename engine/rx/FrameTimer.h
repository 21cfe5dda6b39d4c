#pragma once
// FrameTimer: counts game time in the FrameEvents Timers phase; the clock behind
// Observable Timer, Interval and Throttle.
//
// Contract:
// - Time is the sum of Time::DeltaTime() (or UnscaledDeltaTime() when `unscaled`) over
//   the Timers phases of the frames after the one the timer was started in: a timer
//   started in frame k first counts frame k+1's delta, so a zero delay fires in frame
//   k+1. With time scale 0 a scaled timer never fires.
// - A sum within 10 microseconds of a due time counts as reached, so a delay that is a
//   whole number of steps fires on that step despite float rounding.
// - Once: `tick(0)` runs once when the delay is reached; the timer has already ended then.
// - Repeat: `tick(i)` runs at due + i * period. A frame that spans several periods runs
//   tick once per period, in order; a period <= 0 ticks once per frame after the delay.
// - Disposing stops the timer at once (also from inside tick) and releases `tick` after
//   any call in progress returns. Negative delays count as zero.

#include <functional>

#include "engine/rx/IDisposable.h"

namespace Engine {

class FrameTimer {
public:
    using Tick = std::function<void(long long index)>;

    static Disposable Once(double delaySeconds, bool unscaled, Tick tick);
    static Disposable Repeat(double dueSeconds, double periodSeconds, bool unscaled, Tick tick);
};

}  // namespace Engine
