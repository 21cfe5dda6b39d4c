/*
 * Checks `EvaluateEase` as a plain function of curve and time. One parameterised test samples each
 * listed curve for its ends and its range, and a second test compares curves with each other at
 * chosen points.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

struct EaseCase {
    const char* name;
    // gtest finds this through argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
    Ease ease;
    // Picks which bound the highest sample is held to: above 1.05, or at most 1.
    bool overshoots;
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, HitZeroAtZeroAndOneAtOne) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
    float highest = 0.0f, lowest = 1.0f;
    float nearEnd = 0.0f;
    // Samples 0.001 to 0.999 and leaves out the ends, which are pinned. The sample at 0.999 then
    // shows whether the curve itself arrives at 1 or would jump there.
    for (int i = 1; i < 1000; ++i) {
        const float v = EvaluateEase(c.ease, static_cast<float>(i) / 1000.0f);
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
        if (i == 999) nearEnd = v;
    }
    EXPECT_GE(lowest, 0.0f);
    if (c.overshoots) {
        EXPECT_GT(highest, 1.05f);
    } else {
        EXPECT_LE(highest, 1.0f);
    }
    EXPECT_NEAR(nearEnd, 1.0f, 0.02f) << "continuous into the pinned end";
}

INSTANTIATE_TEST_SUITE_P(Ease, Eases,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, false},
                                           EaseCase{"InQuad", Ease::InQuad, false},
                                           EaseCase{"OutQuad", Ease::OutQuad, false},
                                           EaseCase{"InCubic", Ease::InCubic, false},
                                           EaseCase{"OutCubic", Ease::OutCubic, false},
                                           EaseCase{"InOutCubic", Ease::InOutCubic, false},
                                           EaseCase{"InOutSine", Ease::InOutSine, false},
                                           EaseCase{"OutBack", Ease::OutBack, true},
                                           EaseCase{"OutBounce", Ease::OutBounce, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Ease, InAndOutMirrorEachOtherAndInOutIsHalfAtHalf) {
    for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) {
        // An Out curve is its In curve turned around: at t = 0.1, InQuad gives 0.01 and OutQuad at
        // 0.9 gives 0.99, together 1.
        EXPECT_NEAR(EvaluateEase(Ease::InQuad, t) + EvaluateEase(Ease::OutQuad, 1.0f - t), 1.0f,
                    1e-6f);
        EXPECT_NEAR(EvaluateEase(Ease::InCubic, t) + EvaluateEase(Ease::OutCubic, 1.0f - t), 1.0f,
                    1e-6f);
    }
    EXPECT_NEAR(EvaluateEase(Ease::InOutCubic, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(EvaluateEase(Ease::InOutCubic, 0.25f), 0.25f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f) << "first landing";
}

}  // namespace
