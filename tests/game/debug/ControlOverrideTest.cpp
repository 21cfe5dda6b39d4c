// The console's override of the runner's control parameters: its speed replaces the tuned one
// (a speed of 0 holds the runner at the start) and its sensitivity sets the steering area.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/debug/ConsoleDebugService.h"
#include "tests/game/character/RunnerFixture.h"

namespace {

using Zorbit::ConsoleDebugService;

// Debug switches are static, so they outlive a test. This fixture wraps the runner's own setup and
// teardown in a reset on both sides.
class ControlOverride : public RunnerTest::RunnerFixture {
protected:
    void SetUp() override {
        // Reset comes before the runner is built, so his setup already runs with the defaults,
        // whatever ran earlier in the process.
        ConsoleDebugService::ResetSwitches();
        RunnerFixture::SetUp();
    }
    void TearDown() override {
        RunnerFixture::TearDown();
        // Reset comes last, once the runner is gone, so the next test in the process does not
        // inherit this override.
        ConsoleDebugService::ResetSwitches();
    }
    // All three switches are written together, so a row with the override off still carries a
    // speed or sensitivity that has to be ignored.
    static void Override(bool on, float speed, float sensitivity) {
        ConsoleDebugService::OverrideControlParameters = on;
        ConsoleDebugService::PlayerSpeed = speed;
        ConsoleDebugService::ScreenSensitivity = sensitivity;
    }
};

// Table rows print and name their cases by `name`.
struct NamedRow {
    const char* name;
};
// gtest appends the returned string to the test's name, so names must be unique within a table and
// hold only letters, digits and underscores.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& param) {
    return param.param.name;
}

// The base is an aggregate too, which is why the table rows wrap the name in braces of its own.
struct SpeedRow : NamedRow {
    bool override;
    float speed;
    float slowDownFactor;
    float unitsPerSecond;
};

// gtest finds this overload through the row's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const SpeedRow& row, std::ostream* os) {
    *os << row.name;
}

class OverrideSpeed : public ControlOverride, public testing::WithParamInterface<SpeedRow> {};

TEST_P(OverrideSpeed, OneSecondOfControlCoversTheSpeedInForce) {
    const SpeedRow& row = GetParam();
    Override(row.override, row.speed, 0.0f);
    Controller().StartControl({360, 300, 0});
    Controller().SetForwardSpeedFactor(row.slowDownFactor);
    // Sixty frames make one second, so the distance covered equals the speed. Percent is a share
    // of the track, and multiplying by the length turns it into units.
    Frames(60);
    EXPECT_NEAR(Agent().Percent().Value() * kTrackLength, row.unitsPerSecond, 1e-3f);
}

// The first row sets a speed of 3 but expects the tuned 8, since the switch is off. The last one
// sets a slow-down factor of 0 and still expects 3: the overridden speed is not scaled.
INSTANTIATE_TEST_SUITE_P(
    Table, OverrideSpeed,
    testing::Values(SpeedRow{{"OffKeepsTheTunedSpeed"}, false, 3.0f, 1.0f, 8.0f},
                    SpeedRow{{"ZeroHoldsTheRunner"}, true, 0.0f, 1.0f, 0.0f},
                    SpeedRow{{"SlowerThanTuned"}, true, 3.0f, 1.0f, 3.0f},
                    SpeedRow{{"FasterThanTheTunedMaximum"}, true, 12.0f, 1.0f, 12.0f},
                    SpeedRow{{"SlowDownDoesNotApply"}, true, 3.0f, 0.0f, 3.0f}),
    RowName<SpeedRow>);

TEST_F(ControlOverride, ZeroSpeedLeavesTheBodyAtTheStartButStillSteers) {
    Override(true, 0.0f, 0.0f);
    const float z = service->Character()->GetTransform().Position().z;
    // The press gets a frame of its own before control starts at the same point, so the drag from
    // 360 to 432 is the only sideways input.
    pointer.Press({360, 100});
    Frames(1);
    Controller().StartControl({360, 100, 0});
    pointer.DragTo({432, 100}, 3);
    Frames(30);
    EXPECT_EQ(Agent().Percent().Value(), 0.0f);
    EXPECT_FLOAT_EQ(service->Character()->GetTransform().Position().z, z);
    EXPECT_GT(Agent().Offset().Value(), 0.0f);
}

struct AreaRow : NamedRow {
    bool override;
    float sensitivity;
    float area;
};

void PrintTo(const AreaRow& row, std::ostream* os) {
    *os << row.name;
}

class OverrideArea : public ControlOverride, public testing::WithParamInterface<AreaRow> {};

TEST_P(OverrideArea, SensitivityRunsTheSteeringAreaFromOneScreenToAHundredth) {
    Override(GetParam().override, 0.0f, GetParam().sensitivity);
    // The area is read with no frame stepped in between, so the switches must take effect at once.
    EXPECT_NEAR(Controller().ScreenArea(), GetParam().area, 1e-6f);
}

// Expected areas follow 1 - 0.99 * sensitivity, with the sensitivity first held to 0..1. Halfway
// gives 1 - 0.495 = 0.505; 3 counts as 1 and -1 as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, OverrideArea,
    testing::Values(AreaRow{{"OffKeepsTheSceneValue"}, false, 1.0f, 0.8f},
                    AreaRow{{"NoSensitivityIsTheWholeScreen"}, true, 0.0f, 1.0f},
                    AreaRow{{"FullSensitivityIsAHundredth"}, true, 1.0f, 0.01f},
                    AreaRow{{"Halfway"}, true, 0.5f, 0.505f},
                    AreaRow{{"AboveOneIsClamped"}, true, 3.0f, 0.01f},
                    AreaRow{{"BelowZeroIsClamped"}, true, -1.0f, 1.0f}),
    [](const testing::TestParamInfo<AreaRow>& param) { return param.param.name; });

TEST_F(ControlOverride, ASlideOverTheWholeOverriddenAreaMovesTheHorizontalSpeed) {
    Override(true, 0.0f, 0.0f);  // the steering area is the whole 720-pixel screen
    built.track->_width = 10.0f;
    pointer.Press({0, 100});
    Frames(1);
    // Control starts at the pressed point, so the drag measures 720 of 720 pixels, a ratio of 1,
    // and the offset equals the horizontal speed itself.
    Controller().StartControl({0, 100, 0});
    pointer.DragTo({720, 100}, 6);
    Frames(6);
    EXPECT_NEAR(Agent().Offset().Value(), Controller()._horizontalSpeed, 1e-4f);
}

}  // namespace
