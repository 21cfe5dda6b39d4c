/*
 * Checks the camera service on a rig: placing it at once, moving it with a tween, and shaking the
 * camera. The service sits on the rig object and the camera on a child, so a test can tell which
 * of the two transforms a call changed. Tweens advance only when the tests run frames, and 60
 * frames make one second. The sequences that the calls return show whether a movement completed or
 * was cut off.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraConstantWidth.h"
#include "framework/camera/CameraService.h"
#include "tests/engine/ExpectNear.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using EngineTest::ExpectNear;

class CameraServiceTest : public TweenTesting::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // The camera hangs below the rig, where the service has to find it. Its local position
        // therefore shows a shake alone, even while the rig is somewhere else.
        Engine::GameObject& cameraObject = scene.CreateGameObject("Camera", &rig.GetTransform());
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // The camera rests slightly off the rig's origin, as a shake must find it again.
        cameraObject.GetTransform().SetLocalPosition(kRest);
    }
    void Play(int count) { Engine::HeadlessLoop::RunFrames(scene, count); }
    float Angle(const glm::quat& a, const glm::quat& b) { return Engine::Quaternion::Angle(a, b); }

    const glm::vec3 kRest{0.0f, 0.5f, 0.0f};
    // The initialisers below depend on this order: the scene creates the rig, and the rig takes
    // the service.
    Engine::Scene scene;
    Engine::GameObject& rig = scene.CreateGameObject("Rig");
    DEZ::CameraService& service = rig.AddComponent<DEZ::CameraService>();
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraServiceTest, FindsTheCameraUnderTheRigAndItsParts) {
    EXPECT_EQ(&service.Camera(), camera);
    EXPECT_EQ(&service.CameraParent(), &rig.GetTransform());
    EXPECT_EQ(service.CameraConstantWidth(), nullptr);
    // Added after a lookup that returned null, so the service must not remember that first answer.
    auto& adapt = camera->GetGameObject().AddComponent<DEZ::CameraConstantWidth>();
    EXPECT_EQ(service.CameraConstantWidth(), &adapt);
}

TEST_F(CameraServiceTest, WithoutAnyCameraIsASetUpError) {
    Engine::Scene other;
    auto& lonely = other.CreateGameObject("Lonely").AddComponent<DEZ::CameraService>();
    // The service under test has no camera below its own object, and the lookup can fall back to
    // the main camera. Switching off the fixture's camera removes that last candidate.
    camera->GetGameObject().SetActive(false);  // no main camera either
    EXPECT_THROW(lonely.Camera(), std::logic_error);
}

// The two overloads differ in what they turn. The quaternion form rotates the rig, while the Euler
// form moves the rig but leaves its rotation alone and turns the camera.
TEST_F(CameraServiceTest, MoveToPlacesTheRigAndEulerFormTurnsTheCameraInstead) {
    const glm::quat turned = Engine::Quaternion::Euler(10.0f, 80.0f, 0.0f);
    service.MoveTo(glm::vec3(1.0f, 2.0f, 3.0f), turned);
    ExpectNear(rig.GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    EXPECT_LT(Angle(rig.GetTransform().Rotation(), turned), 0.01f);
    ExpectNear(camera->GetTransform().LocalPosition(), kRest);

    service.MoveTo(glm::vec3(-4.0f, 0.0f, 9.0f), glm::vec3(30.0f, 0.0f, 0.0f));
    ExpectNear(rig.GetTransform().Position(), {-4.0f, 0.0f, 9.0f});
    EXPECT_LT(Angle(rig.GetTransform().Rotation(), turned), 0.01f);
    // The world rotation is compared, so the angles given must hold as they are, without the rig's
    // earlier turn of 80 degrees added on top.
    EXPECT_LT(
        Angle(camera->GetTransform().Rotation(), Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f)),
        0.01f);
}

struct EaseRow {
    Engine::Ease ease;
    // OutCubic is 1 - (1 - t)^3, which gives 1 - 0.125 = 0.875 at half the time.
    float halfway;  // value fraction at half the time
};

TEST_F(CameraServiceTest, MoveToAnimatedFollowsTheGivenEaseAndEndsOnThePose) {
    for (const EaseRow row :
         {EaseRow{Engine::Ease::Linear, 0.5f}, EaseRow{Engine::Ease::OutCubic, 0.875f}}) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        // Puts the rig back at the start, since the previous row left it at the end pose and the
        // expected fractions count from zero.
        service.MoveTo(glm::vec3(0.0f), Engine::Quaternion::Identity);
        const glm::quat end = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
        auto sequence = service.MoveToAnimated(glm::vec3(0.0f, 0.0f, 10.0f), end, 1.0f, row.ease);
        Play(30);  // made between frames: the next frame is its first step
        // With OutCubic this is z = 8.75 and a turn of 78.75 degrees; position and rotation share
        // the same ease.
        EXPECT_NEAR(rig.GetTransform().Position().z, 10.0f * row.halfway, 1e-3f);
        EXPECT_NEAR(Angle(rig.GetTransform().Rotation(), Engine::Quaternion::Identity),
                    90.0f * row.halfway, 0.05f);
        Play(30);
        EXPECT_TRUE(sequence->IsComplete());
        ExpectNear(rig.GetTransform().Position(), {0.0f, 0.0f, 10.0f});
        EXPECT_LT(Angle(rig.GetTransform().Rotation(), end), 0.01f);
    }
}

TEST_F(CameraServiceTest, MoveToAnimatedTakesTheTransformsPoseAtTheCall) {
    Engine::Transform& point = scene.CreateGameObject("Point").GetTransform();
    point.SetPositionAndRotation({5.0f, 6.0f, 7.0f}, Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    service.MoveToAnimated(point, 0.5f, Engine::Ease::OutCubic);
    // Moving the point after the call must not change the target: the pose was read once, so the
    // rig still ends at the old place.
    point.SetPositionAndRotation({-50.0f, 0.0f, 0.0f}, Engine::Quaternion::Identity);
    Play(30);
    ExpectNear(rig.GetTransform().Position(), {5.0f, 6.0f, 7.0f});
    EXPECT_LT(Angle(rig.GetTransform().Rotation(), Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)),
              0.01f);
}

TEST_F(CameraServiceTest, MoveToAnimatedDiesWithTheRig) {
    auto sequence = service.MoveToAnimated(
        glm::vec3(0.0f, 0.0f, 10.0f), Engine::Quaternion::Identity, 1.0f, Engine::Ease::Linear);
    Play(5);
    Engine::Destroy(rig);
    // Runs frames after the destruction so that it takes effect. Only the sequence is read from
    // here on, because the rig and its components are gone.
    Play(2);
    EXPECT_FALSE(sequence->IsActive());
    // The movement was cut off after 5 of 60 frames, so it must not count as completed.
    EXPECT_FALSE(sequence->IsComplete());
}

TEST_F(CameraServiceTest, ShakeMovesTheCameraAndSettlesOnItsRest) {
    auto shake = service.Shake(0.5f, 1.0f);
    Play(10);
    EXPECT_GT(glm::length(camera->GetTransform().LocalPosition() - kRest), 1e-3f);
    ExpectNear(rig.GetTransform().Position(), glm::vec3(0.0f));
    // Together with the first 10 this makes 35 frames, a little more than the 30 that a shake of
    // 0.5 s lasts.
    Play(25);
    EXPECT_TRUE(shake->IsComplete());
    ExpectNear(camera->GetTransform().LocalPosition(), kRest);
}

TEST_F(CameraServiceTest, SecondShakeEndsTheFirstAtItsFinalStateFirst) {
    auto first = service.Shake(1.0f, 2.0f);
    Play(10);
    // The camera must really be off its rest position here, otherwise the check after the second
    // call would prove nothing.
    ASSERT_GT(glm::length(camera->GetTransform().LocalPosition() - kRest), 1e-3f);

    auto second = service.Shake(0.5f, 2.0f);
    // No frame runs between the second call and these checks, so the first shake has to be
    // completed inside that call. Without this the second would take a displaced position as its
    // rest.
    EXPECT_TRUE(first->IsComplete());
    EXPECT_FALSE(first->IsActive());
    ExpectNear(camera->GetTransform().LocalPosition(), kRest);

    // The second shakes around the rest position, so it ends there too.
    Play(30);
    EXPECT_TRUE(second->IsComplete());
    ExpectNear(camera->GetTransform().LocalPosition(), kRest);
}

}  // namespace
