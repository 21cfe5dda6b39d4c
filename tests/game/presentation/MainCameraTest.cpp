/*
 * Plays a MainCamera rig frame by frame and compares its pose with values worked out by hand. The
 * rig can be placed by a runner given to SetTarget, by a transform given to SetTargetTransform
 * while CanMoveToTarget is true, or by an overview shot along a track, which takes the runner away
 * as target. The expected poses come from a position plus an offset turned by the heading, with a
 * pitch on top. MainCameraTest replaces the shipped framings with round numbers, and two
 * parameterised suites built on it run one body over several rows.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyColors.h"
#include "engine/spline/SplinePath.h"
#include "framework/camera/CameraService.h"
#include "game/character/CharacterAgent.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/presentation/CameraBuilder.h"
#include "game/presentation/MainCamera.h"
#include "tests/engine/ExpectNear.h"
#include "tests/game/presentation/CameraRigFixture.h"

namespace {

using EngineTest::ExpectNear;
using PresentationTesting::SampleAt;
using Zorbit::ConsoleDebugService;
using Zorbit::MainCamera;

class MainCameraTest : public PresentationTesting::CameraRigFixture {
protected:
    // The base SetUp runs first, so nothing it sets can overwrite the values below.
    void SetUp() override {
        CameraRigFixture::SetUp();
        // Round numbers, so the expected poses below can be worked out by hand.
        camera->_offset = {0.0f, 8.0f, -6.0f};
        // Degrees, and a positive pitch looks down: 30 gives the forward (0, -sin 30, cos 30) =
        // (0, -0.5, 0.8660254) that the run framing tests expect.
        camera->_rotation = {30.0f, 0.0f, 0.0f};
        camera->_overviewOffset = {0.0f, 20.0f, 0.0f};
        camera->_overviewRotation = {90.0f, 0.0f, 0.0f};
        camera->_finalTrackOffset = {0.0f, 10.0f, -10.0f};
        camera->_finalTrackRotation = {45.0f, 0.0f, 0.0f};
        // The two durations fix the frame counts in OverviewFlight: 60 frames of flight, then 30
        // for the glide back.
        camera->_overviewDuration = 1.0f;
        camera->_resetDuration = 0.5f;
        camera->_overviewLevel = false;
        camera->_overviewArena = false;
    }

    // Forward settles yaw and pitch; roll about the view axis is not compared.
    void ExpectRigAt(const glm::vec3& position, const glm::vec3& forward) {
        ExpectNear(Rig().Position(), position, 1e-3f);
        ExpectNear(Rig().Forward(), forward, 1e-3f);
    }

    // A straight track from z = 0 to z = 100.
    const Engine::SplinePath track{{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 100.0f}}};
};

TEST_F(MainCameraTest, BuiltRigIsWhatTheRendererExpects) {
    Engine::Camera* main = Engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(camera->GetGameObject().ActiveInHierarchy());
    // The rig does the moving and the main camera hangs below it, which is why the tests read
    // Rig() and not the camera's own transform.
    EXPECT_EQ(main->GetTransform().GetParent(), &Rig());
    EXPECT_EQ(&camera->CameraService().Camera(), main);
    EXPECT_EQ(&camera->CameraService().CameraParent(), &Rig());
    EXPECT_NE(camera->CameraService().CameraConstantWidth(), nullptr);
    ASSERT_NE(camera->Light(), nullptr);
    EXPECT_EQ(Engine::Light::Main(), camera->Light());
    EXPECT_TRUE(camera->Light()->GetTransform().IsChildOf(Rig()));
    EXPECT_TRUE(Engine::RenderSettings::Fog());
    EXPECT_LT(Engine::RenderSettings::FogStartDistance(), Engine::RenderSettings::FogEndDistance());
}

TEST_F(MainCameraTest, BackgroundSetsTheSkyAndTheFogFollowsIt) {
    const glm::vec4 dusk{0.8f, 0.4f, 0.3f, 1.0f};
    camera->SetBackgroundData({dusk});
    Engine::Camera& main = camera->CameraService().Camera();
    EXPECT_EQ(main.backgroundColor, dusk);
    // The lighting is worked out from the background handed in here, so the fog follows dusk
    // without a fog colour being set.
    const Engine::SceneLighting lighting =
        Engine::RenderSettings::Lighting(camera->Light(), main.backgroundColor);
    EXPECT_EQ(lighting.fogColor, Engine::SkyColors::Horizon(dusk));
}

TEST_F(MainCameraTest, DefaultLightShinesDownTheTrackAndCanBeRestored) {
    // The shipped framings, as the scene builds them.
    MainCamera& shipped = Zorbit::BuildMainCamera(scene);
    shipped.SetTarget(agent);
    // The light hangs below the rig, so the rig has to take its pose behind the runner before the
    // direction is read.
    Play(1);
    const glm::vec3 shine = shipped.Light()->Direction();
    EXPECT_LT(shine.y, -0.5f);  // from above
    EXPECT_GT(shine.z, 0.0f);   // from behind the runner, onto what lies ahead

    shipped.SetLightRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // +z turned 180 degrees about y is -z. No frame runs between these calls, so both setters have
    // to act at once.
    ExpectNear(shipped.Light()->Direction(), {0.0f, 0.0f, -1.0f});
    shipped.SetDefaultLightRotation();
    ExpectNear(shipped.Light()->Direction(), shine);
}

TEST_F(MainCameraTest, LookToFramesTheSampleInItsOwnFrame) {
    // The track runs along +x here: "behind" is -x, and the view pitches 30 degrees down.
    camera->LookTo(SampleAt({10.0f, 1.0f, 5.0f}, 90.0f), camera->_offset, camera->_rotation);
    // Yaw 90 turns the offset (0, 8, -6) into (-6, 8, 0); added to (10, 1, 5) that gives (4, 9,
    // 5).
    ExpectRigAt({4.0f, 9.0f, 5.0f}, {0.8660254f, -0.5f, 0.0f});

    const MainCamera::Framing framing = MainCamera::GetTransformFor(
        SampleAt({0.0f, 0.0f, 0.0f}, 180.0f), {1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f});
    // Yaw 180 flips the offset's x and z. The two yaws add up to 180 + 90 = 270, which faces -x.
    ExpectNear(framing.Position, {-1.0f, 2.0f, -3.0f});
    ExpectNear(framing.Rotation * glm::vec3(0.0f, 0.0f, 1.0f), {-1.0f, 0.0f, 0.0f});
}

TEST_F(MainCameraTest, FollowsTheRunnerAfterEveryFrame) {
    camera->SetTarget(agent);
    EXPECT_EQ(camera->Target(), agent);
    PlaceRunner({0.0f, 0.0f, 20.0f});
    Play(1);
    ExpectRigAt({0.0f, 8.0f, 14.0f}, {0.0f, -0.5f, 0.8660254f});
    PlaceRunner({3.0f, 0.0f, 40.0f}, 90.0f);
    Play(1);
    // At yaw 90 the 6 units behind the runner lie along x: 3 - 6 = -3, while z stays 40.
    ExpectRigAt({-3.0f, 8.0f, 40.0f}, {0.8660254f, -0.5f, 0.0f});
}

TEST_F(MainCameraTest, DestroyedRunnerIsNoLongerFollowed) {
    camera->SetTarget(agent);
    Play(1);
    const glm::vec3 before = Rig().Position();
    // The agent pointer must not be followed after this. The camera has to drop its target by
    // itself, without a SetTarget(nullptr), and hold its last pose.
    Engine::Destroy(agent->GetGameObject());
    Play(2);
    EXPECT_EQ(camera->Target(), nullptr);
    ExpectNear(Rig().Position(), before);
}

struct FinalTrackRow {
    const char* name;
    glm::vec3 position;
    float yaw;
    glm::vec3 expected;  // rig position, worked out by hand
};
// GoogleTest prints a failing row through this operator; without it the parameter would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const FinalTrackRow& row) {
    return out << row.name;
}

class FinalTrackFollow : public MainCameraTest,
                         public ::testing::WithParamInterface<FinalTrackRow> {};

TEST_P(FinalTrackFollow, FollowsTheTransformButNotItsHeight) {
    const FinalTrackRow& row = GetParam();
    Engine::Transform& head = scene.CreateGameObject("Last head").GetTransform();
    head.SetPositionAndRotation(row.position, Engine::Quaternion::Euler(0.0f, row.yaw, 0.0f));
    camera->SetTargetTransform(&head);
    camera->CanMoveToTarget = true;
    Play(1);
    ExpectNear(Rig().Position(), row.expected, 1e-3f);
    // Heading first, pitch second, so the pitch acts in the heading's own frame. Swapped, a yaw of
    // 90 would give a level look along +x, because a pitch about x leaves that axis alone.
    const glm::vec3 forward = Engine::Quaternion::Euler(0.0f, row.yaw, 0.0f) *
                              Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f) *
                              glm::vec3(0.0f, 0.0f, 1.0f);
    ExpectNear(Rig().Forward(), forward, 1e-3f);
}

// The expected y is 10 in each row, from _finalTrackOffset alone, whether the head is at 0, 4.5,
// -2 or 3. In turned_track the 10 units behind lie along x: 5 - 10 = -5. The row names become part
// of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    MainCamera, FinalTrackFollow,
    ::testing::Values(
        FinalTrackRow{"on_the_ground", {3.0f, 0.0f, 7.0f}, 0.0f, {3.0f, 10.0f, -3.0f}},
        FinalTrackRow{"jumping_head", {3.0f, 4.5f, 7.0f}, 0.0f, {3.0f, 10.0f, -3.0f}},
        FinalTrackRow{"below_the_ground", {0.0f, -2.0f, 0.0f}, 0.0f, {0.0f, 10.0f, -10.0f}},
        FinalTrackRow{"turned_track", {5.0f, 3.0f, 5.0f}, 90.0f, {-5.0f, 10.0f, 5.0f}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainCameraTest, TransformIsFollowedOnlyWhileMovementIsSwitchedOn) {
    Engine::Transform& head = scene.CreateGameObject("Last head").GetTransform();
    head.SetPosition({0.0f, 0.0f, 50.0f});
    camera->SetTargetTransform(&head);
    Play(1);
    EXPECT_NEAR(Rig().Position().z, 0.0f, 1e-4f);  // CanMoveToTarget starts false
    camera->CanMoveToTarget = true;
    Play(1);
    EXPECT_NEAR(Rig().Position().z, 40.0f, 1e-3f);
    camera->CanMoveToTarget = false;
    head.SetPosition({0.0f, 0.0f, 80.0f});
    Play(1);
    // Following would have given 80 - 10 = 70; the rig stays where it last was.
    EXPECT_NEAR(Rig().Position().z, 40.0f, 1e-3f);
}

TEST_F(MainCameraTest, RunnerWinsOverTheTransformFollow) {
    Engine::Transform& head = scene.CreateGameObject("Last head").GetTransform();
    head.SetPosition({0.0f, 0.0f, 50.0f});
    camera->SetTargetTransform(&head);
    camera->CanMoveToTarget = true;
    camera->SetTarget(agent);
    PlaceRunner({0.0f, 0.0f, 20.0f});
    Play(1);
    // Following the head would have given (0, 10, 40) instead.
    ExpectRigAt({0.0f, 8.0f, 14.0f}, {0.0f, -0.5f, 0.8660254f});
}

TEST_F(MainCameraTest, OverviewSplineWithBothSwitchesOffCompletesAtOnceAndKeepsFollowing) {
    camera->SetTarget(agent);
    bool completed = false;
    auto overview = camera->OverviewSpline(track);
    // Attached only after the overview was asked for, the callback must still be called within the
    // next frame, although there is nothing to fly.
    overview->OnComplete([&] { completed = true; });
    EXPECT_EQ(camera->Target(), agent);
    Play(1);
    EXPECT_TRUE(completed);
    PlaceRunner({0.0f, 0.0f, 30.0f});
    Play(1);
    ExpectRigAt({0.0f, 8.0f, 24.0f}, {0.0f, -0.5f, 0.8660254f});
}

struct OverviewSwitchRow {
    const char* name;
    bool levelOverview;
    bool debugSwitch;
};
std::ostream& operator<<(std::ostream& out, const OverviewSwitchRow& row) {
    return out << row.name;
}

class OverviewFlight : public MainCameraTest,
                       public ::testing::WithParamInterface<OverviewSwitchRow> {};

TEST_P(OverviewFlight, FliesFromTheEndBackToTheRunnerAndFollowsHimAgain) {
    // Each row turns on just one of the two switches, so either must be enough by itself.
    camera->_overviewLevel = GetParam().levelOverview;
    ConsoleDebugService::TrackOverview = GetParam().debugSwitch;
    PlaceRunner({0.0f, 0.0f, 2.0f});
    camera->SetTarget(agent);
    bool completed = false;
    auto overview = camera->OverviewSpline(track);
    overview->OnComplete([&] { completed = true; });
    EXPECT_EQ(camera->Target(), nullptr);

    // The first step starts at the track's end, looking straight down from 20 above it.
    Play(1);
    // An even flight covers about 100 / 60 = 1.7 units per frame; the margin of 5 leaves room for
    // another speed curve.
    EXPECT_GT(Rig().Position().z, 95.0f);
    EXPECT_NEAR(Rig().Position().y, 20.0f, 1e-3f);
    EXPECT_LT(Rig().Forward().y, -0.999f);
    // While flying the runner is not followed, though he stands still at the start.
    Play(29);
    EXPECT_GT(Rig().Position().z, 5.0f);
    EXPECT_LT(Rig().Position().z, 95.0f);
    // After the fly-over the rig is above the track's start.
    Play(30);
    ExpectNear(Rig().Position(), {0.0f, 20.0f, 0.0f}, 1e-3f);
    // Then it glides to the run framing and follows the runner again.
    Play(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(camera->Target(), agent);
    // The runner stands at z = 2, so the rig ends at 2 - 6 = -4.
    ExpectRigAt({0.0f, 8.0f, -4.0f}, {0.0f, -0.5f, 0.8660254f});
    PlaceRunner({0.0f, 0.0f, 12.0f});
    Play(1);
    ExpectRigAt({0.0f, 8.0f, 6.0f}, {0.0f, -0.5f, 0.8660254f});
}

INSTANTIATE_TEST_SUITE_P(MainCamera, OverviewFlight,
                         ::testing::Values(OverviewSwitchRow{"designer_setting", true, false},
                                           OverviewSwitchRow{"debug_switch", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainCameraTest, OverviewSplineSurvivesTheTrackAndTheRunnerGoingAway) {
    camera->_overviewLevel = true;
    camera->SetTarget(agent);
    // The track is destroyed when the lambda returns, before the first frame, so the flight cannot
    // lean on the caller's SplinePath.
    auto overview = [&] {
        const Engine::SplinePath temporary{{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 60.0f}}};
        return camera->OverviewSpline(temporary);
    }();
    Play(10);
    Engine::Destroy(agent->GetGameObject());
    // 10 of the 90 frames have passed, so 100 more outlast the rest of the flight and the glide.
    Play(100);
    EXPECT_TRUE(overview->IsComplete());
    EXPECT_EQ(camera->Target(), nullptr);
    // With no runner left, the glide ends at the run framing of the track's start: (0, 0, 0) plus
    // _offset.
    ExpectNear(Rig().Position(), {0.0f, 8.0f, -6.0f}, 1e-3f);
}

TEST_F(MainCameraTest, OverviewArenaOnlyWhenSwitchedOn) {
    camera->SetTarget(agent);
    // False means the shot was not taken, and then the runner must stay the target.
    EXPECT_FALSE(camera->OverviewArena(track));
    EXPECT_EQ(camera->Target(), agent);

    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug switch" : "designer setting");
        camera->_overviewArena = !debug;
        ConsoleDebugService::LevelendOverview = debug;
        // A taken shot clears the target, so the second pass has to set it again.
        camera->SetTarget(agent);
        EXPECT_TRUE(camera->OverviewArena(track));
        EXPECT_EQ(camera->Target(), nullptr);
        ExpectRigAt({0.0f, 20.0f, 100.0f}, {0.0f, -1.0f, 0.0f});
        // It stays on the arena: nothing follows the runner until the flow says so.
        Play(3);
        ExpectRigAt({0.0f, 20.0f, 100.0f}, {0.0f, -1.0f, 0.0f});
    }
}

TEST_F(MainCameraTest, RigWithoutCameraServiceIsASetUpError) {
    auto& bare = scene.CreateGameObject("Bare rig").AddComponent<MainCamera>();
    // Adding the component alone brings no light and no camera service. A missing light is allowed
    // and reads as null, while asking for the missing service throws.
    EXPECT_EQ(bare.Light(), nullptr);
    bare.SetDefaultLightRotation();  // nothing to turn, nothing happens
    EXPECT_THROW(bare.CameraService(), std::logic_error);
}

}  // namespace
