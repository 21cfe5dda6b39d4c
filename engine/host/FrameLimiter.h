#pragma once
// FrameLimiter: keeps the real-time loop at or under a target rate even where vsync
// does nothing (virtual displays). Only the host sleeps; logic never does.
//
// Frames are paced against a schedule: each frame is due one period after the last.
// A frame that ran late resets the schedule to now instead of rushing to catch up, so
// a stall does not cause a burst of short frames.

#include <chrono>

namespace Engine {

class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameLimiter(double framesPerSecond = 60.0);
    void SetRate(double framesPerSecond);  // <= 0: no cap

    // How long to wait at `now` before the next frame may start; advances the schedule.
    Clock::duration NextWait(Clock::time_point now);
    // Sleeps for NextWait(Clock::now()).
    void Wait();

private:
    Clock::duration _period{};
    Clock::time_point _due{};
    bool _started = false;
};

}  // namespace Engine
