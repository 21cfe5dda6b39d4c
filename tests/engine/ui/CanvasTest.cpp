/*
 * Checks how screen size becomes canvas scale against a 720 x 1280 reference. The table calls the
 * scale formula directly with no canvas; the fixture test then resizes a live canvas and reads
 * back its scale and root rect. Between them they tie the formula to what the root reports in
 * pixels and in canvas units.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

struct ScaleCase {
    const char* name;
    glm::vec2 screen;
    float match;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase; failures then show the case name instead of raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheLogarithmicMatchRule) {
    const ScaleCase& c = GetParam();
    // For the tall phone the axis ratios are 1080/720 = 1.5 and 2340/1280 = 1.828, and at match
    // 0.5 the result is sqrt(1.5 * 1.828) = 1.656. A match of 7 gives the same result as 1, the
    // pure height ratio.
    EXPECT_NEAR(Canvas::ComputeScaleFactor(c.screen, {720.0f, 1280.0f}, c.match), c.expected,
                1e-4f);
}

// Wider than the reference: width scale 2, height scale 1. The geometric mean at 0.5 is sqrt 2,
// not the arithmetic 1.5, which is what tells a log blend from a linear one.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScale,
    testing::Values(ScaleCase{"ReferenceScreen", {720, 1280}, 0.5f, 1.0f},
                    ScaleCase{"DoubleBothAxes", {1440, 2560}, 0.5f, 2.0f},
                    ScaleCase{"HalfBothAxes", {360, 640}, 0.0f, 0.5f},
                    ScaleCase{"WideMatchWidth", {1440, 1280}, 0.0f, 2.0f},
                    ScaleCase{"WideMatchHeight", {1440, 1280}, 1.0f, 1.0f},
                    ScaleCase{"WideMatchHalf", {1440, 1280}, 0.5f, 1.41421356f},
                    ScaleCase{"TallPhoneHalf", {1080, 2340}, 0.5f, 1.6559552f},
                    ScaleCase{"MatchClampedAboveOne", {1440, 1280}, 7.0f, 1.0f}),
    [](const testing::TestParamInfo<ScaleCase>& p) { return std::string(p.param.name); });

class CanvasRoot : public UITest::UIFixture {};

TEST_F(CanvasRoot, CoversTheScreenAndFollowsTheInputScreenSize) {
    SetScreen(1440, 2560);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    const Rect screen = Root().ScreenRect();
    EXPECT_EQ(screen.position, glm::vec2(0.0f));
    EXPECT_EQ(screen.size, glm::vec2(1440.0f, 2560.0f));
    EXPECT_EQ(Root().GetRect().size, glm::vec2(720.0f, 1280.0f));  // canvas units stay put

    // Both axes again give one ratio, 1080/720 = 1920/1280 = 1.5, so the expected scale does not
    // depend on the match setting.
    SetScreen(1080, 1920);
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    EXPECT_EQ(Root().ScreenRect().size, glm::vec2(1080.0f, 1920.0f));
}

}  // namespace
