/*
 * Checks frame pacing with made-up time points, so nothing sleeps and the results don't depend on
 * the machine. The limiter is told when a frame ended and answers how long to wait; it keeps its
 * schedule between calls, so their order matters. The last test covers how the window's cap
 * combines with the application's target rate, which is global state.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/host/FrameLimiter.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using Clock = FrameLimiter::Clock;

// Frame ends at the given offsets; expected waits after each.
TEST(FrameLimiter, WaitsOutTheRestOfEachPeriodAndForgivesLateFrames) {
    struct Row {
        const char* what;
        Clock::duration at;
        Clock::duration wait;
    };
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 50.0));
    // With a period of 20 ms, the frame at 0 opens the schedule and the one at 5 waits 15, until
    // 20. The frame at 40 lands exactly on its slot and waits 0. The one at 200 has missed its
    // slot, so the next slot becomes 220 and the frame at 201 waits 19 instead of rushing to catch
    // up.
    const Row rows[] = {
        {"first frame starts the schedule", 0ms, 0ms},
        {"a quick frame waits for its slot", 5ms, period - 5ms},
        {"on schedule after waiting", period + 20ms, 2 * period - (period + 20ms)},
        {"a late frame does not wait", 200ms, 0ms},
        {"and the schedule restarts from it", 201ms, period - 1ms},
    };
    FrameLimiter limiter(50.0);
    const Clock::time_point start{};
    for (const Row& r : rows) {
        const auto wait = limiter.NextWait(start + r.at);
        using Ms = std::chrono::duration<double, std::milli>;
        EXPECT_NEAR(Ms(wait).count(), Ms(r.wait).count(), 1e-3) << r.what;
    }
}

TEST(FrameLimiter, SettingTheSameRateEachFrameKeepsThePacing) {
    FrameLimiter limiter(50.0);
    const Clock::time_point start{};
    limiter.NextWait(start);
    limiter.SetRate(50.0);  // as the window does before every wait
    // Had the repeated SetRate restarted the schedule, this would count as a first frame and the
    // wait would be zero.
    EXPECT_GT(limiter.NextWait(start + 1ms), Clock::duration::zero());
    limiter.SetRate(25.0);  // a new rate starts a new schedule
    EXPECT_EQ(limiter.NextWait(start + 2ms), Clock::duration::zero());
    // The new period is 40 ms, so 39 remain here; the bound of 30 rules out the old 20 ms period.
    EXPECT_GT(limiter.NextWait(start + 3ms), 30ms);
}

TEST(FrameLimiter, ARateOfZeroNeverWaits) {
    FrameLimiter limiter(0.0);
    const Clock::time_point start{};
    EXPECT_EQ(limiter.NextWait(start), Clock::duration::zero());
    // The second call is the telling one, since a first call returns zero at other rates too.
    EXPECT_EQ(limiter.NextWait(start + 1ms), Clock::duration::zero());
}

}  // namespace

namespace {

TEST(EffectiveFrameCap, TargetFrameRateLowersTheWindowCapButNeverUncapsIt) {
    struct Case {
        double windowCap;
        int target;
        double expected;
    };
    const Case cases[] = {
        {60.0, 60, 60.0},   // the usual
        {60.0, 30, 30.0},   // the game asks for less
        {60.0, 120, 60.0},  // the window's cap still holds
        {0.0, 60, 0.0},     // an uncapped (benchmark) window stays uncapped
        {60.0, 0, 60.0},    // zero restores the default target of 60
    };
    for (const Case& c : cases) {
        Engine::Application::SetTargetFrameRate(c.target);
        EXPECT_DOUBLE_EQ(Engine::EffectiveFrameCap(c.windowCap), c.expected)
            << "window " << c.windowCap << ", target " << c.target;
    }
    // The target outlives the test, so it is put back. The loop uses EXPECT, not ASSERT, so a
    // failed row still gets here.
    Engine::Application::SetTargetFrameRate(Engine::Application::kDefaultFrameRate);
}

}  // namespace
