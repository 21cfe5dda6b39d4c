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
    // <= 0: no cap. A new rate restarts the schedule; the same rate again keeps it.
    void SetRate(double framesPerSecond);

    // How long to wait at `now` before the next frame may start; advances the schedule.
    Clock::duration NextWait(Clock::time_point now);
    // Sleeps for NextWait(Clock::now()).
    void Wait();

private:
    Clock::duration _period{};
    Clock::time_point _due{};
    bool _started = false;
};

// The cap a window applies: none when the window was opened uncapped (`windowCap` <= 0),
// otherwise the lower of the window's cap and Application::TargetFrameRate().
double EffectiveFrameCap(double windowCap);

}  // namespace Engine
