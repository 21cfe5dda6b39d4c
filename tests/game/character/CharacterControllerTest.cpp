/*
 * Checks how the runner moves while the player has control, by stepping whole frames and reading
 * the agent's percent along the track and its offset across it. Forward progress follows a factor
 * that picks a speed between two tuned limits, and sideways movement follows finger travel from
 * frame to frame. Order matters in the tests: StartControl fixes the point the first touch is
 * measured from and also resets the speed factor, so a factor meant for the run is set after it.
 * Two parameterised suites repeat one check over several factors and several screen widths.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/character/RunnerFixture.h"

namespace {

using RunnerTest::RunnerFixture;

// Horizontal speed 6 and a steering area of 0.8 of the 720-pixel screen (BuildCharacter):
// 576 pixels of finger travel move the runner 6 world units.
constexpr float kUnitsPerPixel = 6.0f / 576.0f;

TEST_F(RunnerFixture, BuiltRunnerSteersWithTheGivenSceneValues) {
    EXPECT_EQ(Controller()._horizontalSpeed, 6.0f);
    EXPECT_EQ(Controller().ScreenArea(), 0.8f);
}

struct SpeedCase {
    const char* name;
    float factor;
    float unitsPerSecond;
};

// GoogleTest finds this overload through the namespace of SpeedCase and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const SpeedCase& row, std::ostream* os) {
    *os << row.name;
}

class ForwardSpeed : public RunnerFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(ForwardSpeed, OneSecondOfControlCoversTheTunedSpeedAtTheFactor) {
    Controller().StartControl({360, 300, 0});
    // This has to follow StartControl, which sets the factor back to 1; in the other order each
    // row would run at 8.
    Controller().SetForwardSpeedFactor(GetParam().factor);
    Frames(60);
    EXPECT_NEAR(Agent().Percent().Value() * kTrackLength, GetParam().unitsPerSecond, 1e-3f);
    EXPECT_NEAR(service->Character()->GetTransform().Position().z, GetParam().unitsPerSecond, 1e-3f)
        << "the body is placed every frame";
}

// Speed is 6 + 2 x factor with the factor held to 0..1, so 0.5 gives 7, while 2 gives 8 rather
// than 10 and -1 gives 6 rather than 4.
INSTANTIATE_TEST_SUITE_P(
    Table, ForwardSpeed,
    testing::Values(SpeedCase{"NoSlowDown", 1.0f, 8.0f}, SpeedCase{"Slowest", 0.0f, 6.0f},
                    SpeedCase{"Halfway", 0.5f, 7.0f}, SpeedCase{"AboveOneIsClamped", 2.0f, 8.0f},
                    SpeedCase{"BelowZeroIsClamped", -1.0f, 6.0f}),
    [](const testing::TestParamInfo<SpeedCase>& param) { return param.param.name; });

TEST_F(RunnerFixture, StartControlSetsTheSpeedFactorBackToOne) {
    Controller().SetForwardSpeedFactor(0.2f);
    Controller().StartControl({0, 0, 0});
    EXPECT_EQ(Controller().ForwardSpeedFactor(), 1.0f);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeed(), 8.0f);
}

// The values are changed after SetUp has built the runner, so the speeds must be looked up when
// asked for: 2 + (4 - 2) x 0.25 = 2.5.
TEST_F(RunnerFixture, TunedSpeedsAreReadFromTheRemoteVariables) {
    kit.tuned["F_SPEED_MIN"] = 2.0;
    kit.tuned["F_SPEED_MAX"] = 4.0;
    Controller().SetForwardSpeedFactor(0.25f);
    EXPECT_FLOAT_EQ(Controller().ForwardSpeed(), 2.5f);
}

TEST_F(RunnerFixture, FirstTouchedIsMeasuredFromTheStartControlPosition) {
    pointer.Press({400, 500});
    Frames(1);  // the menu's touch
    Controller().StartControl({300, 500, 0});
    Frames(1);  // the finger is held at 400: 100 pixels from the start position
    EXPECT_NEAR(Agent().Offset().Value(), 100 * kUnitsPerPixel, 1e-5f);
    Frames(3);
    EXPECT_NEAR(Agent().Offset().Value(), 100 * kUnitsPerPixel, 1e-5f) << "a held finger";
}

class SteeringScreens : public RunnerFixture, public testing::WithParamInterface<int> {};

TEST_P(SteeringScreens, SlideAcrossTheSteeringAreaMovesTheHorizontalSpeed) {
    const float width = static_cast<float>(GetParam());
    input->SetScreenSize({GetParam(), 1280});
    // The slide covers 6 units, more than the fixture's track is wide (3), so the track is widened
    // first.
    built.track->_width = 10.0f;
    pointer.Press({width * 0.1f, 100});
    Frames(1);
    Controller().StartControl({width * 0.1f, 100, 0});
    // From 0.1 to 0.9 of the width is exactly the steering area: 576 pixels on a 720 screen and
    // 1152 on a 1440 one, both worth 6 units.
    pointer.DragTo({width * 0.9f, 900}, 7);
    Frames(7);
    EXPECT_NEAR(Agent().Offset().Value(), 6.0f, 1e-4f) << "vertical movement is ignored";
    pointer.Release();
    Frames(3);
    EXPECT_NEAR(Agent().Offset().Value(), 6.0f, 1e-4f) << "lifting keeps the offset";
}

INSTANTIATE_TEST_SUITE_P(Widths, SteeringScreens, testing::Values(720, 1080, 1440));

// Here the finger goes down only after control has started. Were the press measured from the start
// position, it would add 500 pixels, over 5 units, to the 0.125 units of the drag.
TEST_F(RunnerFixture, NewTouchMovesOnlyTheLastTouchPoint) {
    Controller().StartControl({100, 100, 0});
    pointer.Press({600, 100}).DragTo({612, 100}, 1);
    Frames(2);
    EXPECT_NEAR(Agent().Offset().Value(), 12 * kUnitsPerPixel, 1e-5f)
        << "the press jumps nothing; the drag of 12 pixels steers";
}

TEST_F(RunnerFixture, FinishControlStopsForwardMotionAndSteeringAtOnce) {
    pointer.Press({360, 100});
    Frames(1);
    Controller().StartControl({360, 100, 0});
    Frames(10);
    Controller().FinishControl();
    // Exact equality is meant below: after FinishControl no frame may write the percent again, not
    // even with a tiny step.
    const float percent = Agent().Percent().Value();
    pointer.DragTo({660, 100}, 3);
    Frames(10);
    EXPECT_EQ(Agent().Percent().Value(), percent);
    EXPECT_EQ(Agent().Offset().Value(), 0.0f);
    EXPECT_FALSE(Controller().IsControlled());
}

TEST_F(RunnerFixture, PercentStaysAtOneWhileControlContinues) {
    Controller().StartControl({360, 100, 0});
    Frames(13 * 60);  // 104 units at 8 per second on a 100-unit track
    EXPECT_EQ(Agent().Percent().Value(), 1.0f);
    // Control is still on, so these frames keep pushing forward and must neither pass the end nor
    // wrap to the start.
    Frames(30);
    EXPECT_EQ(Agent().Percent().Value(), 1.0f);
}

}  // namespace
