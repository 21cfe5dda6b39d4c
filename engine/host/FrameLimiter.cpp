#include "engine/host/FrameLimiter.h"

#include <thread>

namespace Engine {

FrameLimiter::FrameLimiter(double framesPerSecond) {
    SetRate(framesPerSecond);
}

void FrameLimiter::SetRate(double framesPerSecond) {
    _period = framesPerSecond > 0.0 ? std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / framesPerSecond))
                                    : Clock::duration::zero();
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
    _due += _period;
    return wait;
}

void FrameLimiter::Wait() {
    const Clock::duration wait = NextWait(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace Engine
