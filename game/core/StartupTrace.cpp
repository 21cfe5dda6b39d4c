/*
 * Prints how long each start-up step took, by wall clock and by the thread's processor time. The
 * state is file-wide: the origin, the time and processor reading of the last mark, and a flag that
 * silences the trace. Mark takes its differences from the last readings and then replaces them, so
 * each printed line covers just the step before it.
 */
#include "game/core/StartupTrace.h"

#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Zorbit {

namespace {

std::optional<StartupTrace::Clock::time_point> g_origin;
std::optional<StartupTrace::Clock::time_point> g_previous;
// Starts at zero, so the first mark's processor figure also includes what the thread used before
// the origin was set.
double g_previousCpu = 0.0;
bool g_finished = false;

// Milliseconds of processor time this thread has used; where there is no such clock, the
// process's.
double ThreadCpuMilliseconds() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0) {
        return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
    }
#endif
    return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

void StartupTrace::SetOrigin(Clock::time_point origin) {
    g_origin = origin;
    g_previous = origin;
}

StartupTrace::Clock::time_point StartupTrace::Origin() {
    if (!g_origin) SetOrigin(Clock::now());
    return *g_origin;
}

bool StartupTrace::Enabled() {
    static const bool enabled = std::getenv("ZORBIT_STARTUP_TIMES") != nullptr;
    return enabled;
}

double StartupTrace::SinceOrigin(Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at - Origin()).count();
}

void StartupTrace::Mark(std::string_view step) {
    if (!Enabled() || g_finished) return;
    const Clock::time_point now = Clock::now();
    // Read before g_previous is overwritten, because Origin() may itself set g_previous. With
    // marks 40 ms and 65 ms after the origin, the second prints 65.0 and +25.0.
    const Clock::time_point previous = g_previous ? *g_previous : Origin();
    g_previous = now;
    const double cpu = ThreadCpuMilliseconds();
    const double cpuMs = cpu - g_previousCpu;
    g_previousCpu = cpu;
    std::fprintf(stderr, "zorbit: startup: %8.1f ms %+7.1f ms (cpu %6.1f ms)  %.*s\n",
                 SinceOrigin(now),
                 std::chrono::duration<double, std::milli>(now - previous).count(), cpuMs,
                 static_cast<int>(step.size()), step.data());
}

void StartupTrace::Finish() {
    g_finished = true;
}

}  // namespace Zorbit
