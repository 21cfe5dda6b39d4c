/*
 * Paces a loop against a schedule of due times. SetRate turns a rate into a period, NextWait works
 * out the pause and moves the due time on, and Wait sleeps for that pause.
 */
#include "engine/host/FrameLimiter.h"

#include <algorithm>
#include <thread>

#include "engine/core/Application.h"

namespace Engine {

FrameLimiter::FrameLimiter(double framesPerSecond) {
    SetRate(framesPerSecond);
}

void FrameLimiter::SetRate(double framesPerSecond) {
    const Clock::duration period = framesPerSecond > 0.0
                                       ? std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(1.0 / framesPerSecond))
                                       : Clock::duration::zero();
    // Setting the same rate again (the window does so every frame) keeps the schedule.
    if (period == _period && _started) return;
    _period = period;
    // Makes the next NextWait return zero and count a fresh due time from then.
    _started = false;
}

FrameLimiter::Clock::duration FrameLimiter::NextWait(Clock::time_point now) {
    if (_period == Clock::duration::zero()) return Clock::duration::zero();
    if (!_started) {
        _started = true;
        _due = now + _period;
        return Clock::duration::zero();
    }
    if (now >= _due) {
        _due = now + _period;
        return Clock::duration::zero();
    }
    const Clock::duration wait = _due - now;
    // Steps from the old due time, not from now, so oversleeping does not add up: with a 10 ms
    // period and due at 10, a call at 4 waits 6, and 20 is due next.
    _due += _period;
    return wait;
}

void FrameLimiter::Wait() {
    const Clock::duration wait = NextWait(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

double EffectiveFrameCap(double windowCap) {
    if (windowCap <= 0.0) return 0.0;
    return std::min(windowCap, static_cast<double>(Application::TargetFrameRate()));
}

}  // namespace Engine
