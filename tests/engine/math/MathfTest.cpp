/*
 * Runs the scalar helpers through tables of named cases: interpolation, stepping, wrapping,
 * comparison and damped following. Most of the weight lies on the edges, such as empty ranges,
 * zero lengths, half turns and zero-length frames. The damping tests are simulations instead: they
 * feed value and velocity back in frame after frame and check the whole path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"

using namespace Engine;

namespace {

struct InverseLerpCase {
    const char* name;
    float a, b, value, expected;
};

TEST(Mathf, InverseLerpMapsIntoUnitRangeAndIsZeroForAnEmptyRange) {
    // The result is (value - a) / (b - a), clamped. The reversed range gives (3 - 6) / (2 - 6) =
    // 0.75, and an empty range gives 0 instead of dividing by zero.
    const InverseLerpCase cases[] = {
        {"inside", 2, 6, 3, 0.25f},    {"below clamps", 2, 6, -10, 0},
        {"above clamps", 2, 6, 60, 1}, {"reversed range", 6, 2, 3, 0.75f},
        {"empty range", 4, 4, 4, 0},   {"empty range, other value", 4, 4, 9, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected) << c.name;
    }
}

TEST(Mathf, LerpClampsButLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0.5f), 15);
    // The factor is eased before use: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, giving 11.5625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0.25f), 10 + 10 * 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 2), 20);
}

TEST(Mathf, MoveTowardsNeverStepsPastTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -2), -2);  // negative step retreats
}

// The meaning of a and b depends on the table: value and length for Repeat and PingPong, start and
// end angle for DeltaAngle.
struct AngleCase {
    const char* name;
    float a, b, expected;
};

TEST(Mathf, RepeatPingPongAndAnglesWrapTheWayDesignersExpect) {
    // Results stay at or above 0 and below the length, unlike fmod, which keeps the sign: -1
    // becomes -1 + 3 = 2. A zero length gives 0.
    const AngleCase repeat[] = {{"inside", 1, 3, 1},
                                {"negative", -1, 3, 2},
                                {"several lengths", 7.5f, 3, 1.5f},
                                {"zero length", 5, 0, 0}};
    for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.name;

    // The pattern repeats every two lengths. With length 2, the value 3 is on the way down at 4 -
    // 3 = 1, and 5 has started the next rise.
    const AngleCase pingPong[] = {{"rising", 1, 2, 1},
                                  {"falling", 3, 2, 1},
                                  {"second rise", 5, 2, 1},
                                  {"top", 2, 2, 2},
                                  {"bottom", 4, 2, 0}};
    for (const auto& c : pingPong) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.name;
    }

    // Differences are wrapped to the shorter way round, above -180 and up to 180, so both half
    // turns report +180. For 725, two full turns drop out and 5 remains.
    const AngleCase delta[] = {{"across zero", 350, 10, 20}, {"back across zero", 10, 350, -20},
                               {"half turn", 0, 180, 180},   {"negative half turn", 0, -180, 180},
                               {"many turns", 0, 725, 5},    {"same", 90, 90, 0}};
    for (const auto& c : delta) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.name;
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn stays 360 instead of becoming
    // 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2), -10, 1e-4f);  // t clamps, short way round
}

TEST(Mathf, SignOfZeroIsPositiveAndApproximatelyIsRelative) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // The tolerance grows with the operands, so a gap of 0.5 passes at a million while 0.001 fails
    // at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

struct SmoothDampCase {
    const char* name;
    float from, to, smoothTime, deltaTime;
    float startVelocity;  // towards the target, as when a followed object stops dead
};

// Follows until well past smoothTime and checks the path never crosses the target,
// never moves away from it, and arrives.
TEST(Mathf, SmoothDampApproachesMonotonicallyWithoutOvershoot) {
    const SmoothDampCase cases[] = {
        {"step up", 0, 10, 0.3f, 1 / 60.0f, 0},
        {"step down", 10, -5, 0.3f, 1 / 60.0f, 0},
        {"tiny step", 0, 0.001f, 0.3f, 1 / 60.0f, 0},
        {"frame longer than smooth time", 0, 10, 0.05f, 0.5f, 0},
        {"zero smooth time", 3, 8, 0, 1 / 30.0f, 0},
        {"large values", 1000, 1100, 1, 1 / 60.0f, 0},
        {"arriving fast", 0, 1, 0.3f, 1 / 60.0f, 100},
        {"arriving fast downwards", 0, -1, 0.3f, 1 / 60.0f, -100},
    };
    for (const auto& c : cases) {
        float value = c.from;
        float velocity = c.startVelocity;
        // Multiplying by this sign lets the same two assertions serve rising and falling rows.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        // Covers twenty smooth times plus 5 spare frames. The 0.05 floor keeps the zero smooth
        // time row from getting just the spare ones: 20 * 0.05 * 30 = 30, plus 5. The row with 0.5
        // s frames needs 2 plus 5.
        const int frames =
            static_cast<int>(std::ceil(20 * std::max(c.smoothTime, 0.05f) / c.deltaTime)) + 5;
        for (int i = 0; i < frames; ++i) {
            // Velocity is passed by reference and updated by the call, so the same variable must
            // be handed back on the next frame.
            const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime,
                                                 Mathf::Infinity, c.deltaTime);
            ASSERT_GE((next - value) * direction, 0.0f) << c.name << " moved away at frame " << i;
            ASSERT_LE((next - c.to) * direction, 0.0f) << c.name << " overshot at frame " << i;
            value = next;
        }
        // The tolerance follows the size of the target, since float precision gets coarser there:
        // 1.1 for a target of 1100, and never below 0.001.
        EXPECT_NEAR(value, c.to, 1e-3f * std::max(1.0f, std::abs(c.to))) << c.name;
    }
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndIgnoresAZeroFrame) {
    float value = 0, velocity = 0;
    const float dt = 1 / 60.0f;
    for (int i = 0; i < 60; ++i) value = Mathf::SmoothDamp(value, 100, velocity, 0.2f, 5, dt);
    EXPECT_LE(value, 5.0f * 1.0f + 1e-3f);  // at most maxSpeed * 1 s
    EXPECT_GT(value, 4.0f);                 // but it does travel near that speed

    // A frame of zero length must leave both value and velocity as they were, so motion resumes
    // unchanged afterwards.
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.2f, Mathf::Infinity, 0), 3);
    EXPECT_EQ(velocity, 2);
}

}  // namespace
