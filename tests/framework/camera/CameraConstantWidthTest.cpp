/*
 * Checks how a camera's vertical view is adapted to the screen's aspect ratio, between keeping the
 * design width and keeping the design height. The fixture sets the static screen size, builds a
 * camera with the adapting component and steps the scene once, after which the tests read the
 * field of view or the orthographic size. The screen must be set before the camera is made,
 * because that first step already adapts to it. Expected angles come from the trigonometry in the
 * helpers and comments, not from the component under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraConstantWidth.h"

namespace {

using Engine::CameraProjection;

constexpr float kPi = 3.14159265f;

float Rad(float degrees) {
    return degrees * kPi / 180.0f;
}
float Deg(float radians) {
    return radians * 180.0f / kPi;
}
// Horizontal angle seen by a vertical field of view on a screen of `aspect`.
float HorizontalOf(float verticalFov, float aspect) {
    // The half-angle tangent scales with the aspect, not the angle itself. For 60 degrees at
    // 0.5625: tan(30) * 0.5625 = 0.3248, whose arctangent is 17.99 degrees, so the horizontal
    // angle is about 35.98.
    return Deg(2.0f * std::atan(std::tan(Rad(verticalFov) / 2.0f) * aspect));
}

class CameraConstantWidthTest : public ::testing::Test {
protected:
    // Time and frame events are global, so leftovers from an earlier test would otherwise reach
    // the first step here.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::FrameEvents::Clear();
    }
    void TearDown() override {
        // The screen size is static and outlives the fixture. It goes back to 540 x 960 so that
        // the size set by one test does not decide the view in the next.
        Engine::Camera::SetScreenSize({540, 960});
        Engine::FrameEvents::Clear();
        Engine::Time::Reset();
    }

    // A camera with the design view (60 degrees, orthographic size 5), adapted at its Start.
    Engine::Camera& Make(CameraProjection projection, float widthOrHeight) {
        Engine::GameObject& go = scene.CreateGameObject("Camera");
        auto& camera = go.AddComponent<Engine::Camera>();
        camera.projection = projection;
        camera.fieldOfView = 60.0f;
        camera.orthographicSize = 5.0f;
        auto& adapt = go.AddComponent<DEZ::CameraConstantWidth>();
        // Must be set before the step below, since that step runs the Start which uses it.
        adapt.WidthOrHeight = widthOrHeight;
        Engine::HeadlessLoop::Step(scene);
        return camera;
    }

    Engine::Scene scene;
};

struct DesignAspectRow {
    const char* name;
    glm::ivec2 screen;
    CameraProjection projection;
    float widthOrHeight;
};
// Lets the test framework print a failing row by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const DesignAspectRow& row) {
    return out << row.name;
}

class DesignAspect : public CameraConstantWidthTest,
                     public ::testing::WithParamInterface<DesignAspectRow> {};

// All the rows have the aspect 0.5625, as in 720 / 1280 and 1080 / 1920. Keeping the width and
// keeping the height then ask for the same view, so the blend value must make no difference, and
// neither must the resolution.
TEST_P(DesignAspect, LeavesTheViewAsDesigned) {
    const DesignAspectRow& row = GetParam();
    Engine::Camera::SetScreenSize(row.screen);
    Engine::Camera& camera = Make(row.projection, row.widthOrHeight);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
    EXPECT_NEAR(camera.orthographicSize, 5.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    CameraConstantWidth, DesignAspect,
    ::testing::Values(
        DesignAspectRow{"design_size_keep_width", {720, 1280}, CameraProjection::Perspective, 0.0f},
        DesignAspectRow{"double_size_halfway", {1440, 2560}, CameraProjection::Perspective, 0.5f},
        DesignAspectRow{"small_keep_height", {360, 640}, CameraProjection::Perspective, 1.0f},
        DesignAspectRow{
            "orthographic_keep_width", {1080, 1920}, CameraProjection::Orthographic, 0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

struct OtherAspectRow {
    const char* name;
    glm::ivec2 screen;
    // 0 keeps the design width, 1 keeps the design height, and values between blend the two
    // resulting angles linearly: halfway on the tablet is (46.826 + 60) / 2 = 53.413.
    float widthOrHeight;
    float expectedFov;  // vertical, degrees; derived by hand from the design horizontal angle
};
std::ostream& operator<<(std::ostream& out, const OtherAspectRow& row) {
    return out << row.name;
}

// The design horizontal angle of 60 degrees vertical at 720 x 1280.
const float kDesignHorizontal = HorizontalOf(60.0f, 720.0f / 1280.0f);

class OtherAspect : public CameraConstantWidthTest,
                    public ::testing::WithParamInterface<OtherAspectRow> {};

TEST_P(OtherAspect, PerspectiveBlendsDesignWidthAndHeight) {
    const OtherAspectRow& row = GetParam();
    Engine::Camera::SetScreenSize(row.screen);
    Engine::Camera& camera = Make(CameraProjection::Perspective, row.widthOrHeight);
    EXPECT_NEAR(camera.fieldOfView, row.expectedFov, 0.01f);
}

// 3:4 tablet: keeping the width needs a vertical angle of 2 atan(tan(30) * 0.5625 / 0.75) =
// 46.83 degrees; a 9:20 phone needs 2 atan(tan(30) * 0.5625 / 0.45) = 71.64 degrees.
INSTANTIATE_TEST_SUITE_P(
    CameraConstantWidth, OtherAspect,
    ::testing::Values(OtherAspectRow{"wider_keep_width", {1200, 1600}, 0.0f, 46.826f},
                      OtherAspectRow{"wider_keep_height", {1200, 1600}, 1.0f, 60.0f},
                      OtherAspectRow{"wider_halfway", {1200, 1600}, 0.5f, 53.413f},
                      OtherAspectRow{"narrower_keep_width", {1080, 2400}, 0.0f, 71.635f}),
    [](const auto& row) { return std::string(row.param.name); });

// Goes the other way round from the table: the adapted vertical angle is turned back into a
// horizontal one. On this screen tan(23.413) * 0.75 = 0.3248, the same half-angle tangent as the
// design view has.
TEST_F(CameraConstantWidthTest, WiderScreenKeepsTheDesignHorizontalAngle) {
    Engine::Camera::SetScreenSize({1200, 1600});
    Engine::Camera& camera = Make(CameraProjection::Perspective, 0.0f);
    EXPECT_LT(camera.fieldOfView, 60.0f);
    EXPECT_NEAR(HorizontalOf(camera.fieldOfView, camera.Aspect()), kDesignHorizontal, 0.01f);
}

TEST_F(CameraConstantWidthTest, OrthographicWiderScreenShrinksTheSizeByTheAspectRatio) {
    Engine::Camera::SetScreenSize({1200, 1600});
    Engine::Camera& camera = Make(CameraProjection::Orthographic, 0.0f);
    // Half height 5 at 0.5625 shows a width of 5.625; at 0.75 that width needs 3.75.
    EXPECT_NEAR(camera.orthographicSize, 3.75f, 1e-4f);
    // Only the value that belongs to the projection is adapted; the field of view of an
    // orthographic camera stays as it was.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
}

TEST_F(CameraConstantWidthTest, ScreenChangedAfterStartAdaptsFromTheDesignValues) {
    Engine::Camera::SetScreenSize({720, 1280});
    Engine::Camera& camera = Make(CameraProjection::Perspective, 0.0f);
    Engine::Camera::SetScreenSize({1200, 1600});
    // No new Start happens here, so the component has to notice the changed screen in its
    // per-frame work.
    Engine::HeadlessLoop::Step(scene);
    EXPECT_NEAR(camera.fieldOfView, 46.826f, 0.01f);
    // Back on the design aspect the view is the designed one again, not adapted twice.
    Engine::Camera::SetScreenSize({540, 960});
    // 540 x 960 is 0.5625 again, so the correction factor is 1. Working from the last result
    // instead of the design values would leave the angle at 46.83.
    Engine::HeadlessLoop::Step(scene);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
}

TEST(CameraConstantWidthMath, CalcVerticalFov) {
    // On a square screen both angles are equal, so the input comes back unchanged.
    EXPECT_NEAR(DEZ::CameraConstantWidth::CalcVerticalFov(75.0f, 1.0f), 75.0f, 1e-3f);
    // tan(45) / 2 = 0.5: a 90 degree width on a 2:1 screen is 2 atan(0.5) = 53.13 degrees high.
    EXPECT_NEAR(DEZ::CameraConstantWidth::CalcVerticalFov(90.0f, 2.0f), 53.130f, 1e-3f);
}

}  // namespace
