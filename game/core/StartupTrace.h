#pragma once
// StartupTrace: where the start-up time of a run goes. With ZORBIT_STARTUP_TIMES set in the
// environment, each Mark(step) prints one line on stderr: milliseconds since the process's
// start-up clock was set (SetOrigin, called first thing in main), the milliseconds since the
// previous mark, the processor time this thread spent since then, and the step that just
// finished. Finish ends the trace: later marks print nothing. Without the variable a mark costs
// one branch.
//
// Contract:
// - Marks are for the main thread's start-up; they are not synchronised.
// - Without SetOrigin the first mark is the origin.
// - SinceOrigin() is in milliseconds; Enabled() reads the environment once per process.

#include <chrono>
#include <string_view>

namespace Zorbit {

class StartupTrace {
public:
    using Clock = std::chrono::steady_clock;

    static void SetOrigin(Clock::time_point origin);
    static Clock::time_point Origin();
    static bool Enabled();
    static void Mark(std::string_view step);
    static void Finish();
    static double SinceOrigin(Clock::time_point at);
};

}  // namespace Zorbit
