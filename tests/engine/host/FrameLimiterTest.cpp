#include <gtest/gtest.h>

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

TEST(FrameLimiter, ARateOfZeroNeverWaits) {
    FrameLimiter limiter(0.0);
    const Clock::time_point start{};
    EXPECT_EQ(limiter.NextWait(start), Clock::duration::zero());
    EXPECT_EQ(limiter.NextWait(start + 1ms), Clock::duration::zero());
}

}  // namespace
