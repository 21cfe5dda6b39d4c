/*
 * Drives the Camera component inside the shared scene fixture: converting between world and
 * screen, deriving aspect and pixel size, and choosing the main camera. The screen size is set by
 * a static call and belongs to no single camera, while a target texture overrides it for the
 * camera that holds it.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class CameraComponentTest : public RenderScene {};

TEST_F(CameraComponentTest, ScreenPointsAndRaysRoundTripInBothProjections) {
    Camera& camera = MakeCamera({1, 4, -6});
    camera.GetTransform().SetEulerAngles({20, 10, 0});
    const glm::vec3 worlds[] = {{0, 0, 5}, {2, 1, 3}, {-3, 2, 20}};
    for (CameraProjection projection :
         {CameraProjection::Perspective, CameraProjection::Orthographic}) {
        camera.projection = projection;
        for (const glm::vec3& world : worlds) {
            const glm::vec3 screen = camera.WorldToScreenPoint(world);
            ExpectVecNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
            const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            // The world point lies on the ray through its own pixel.
            const glm::vec3 along = ray.GetPoint(glm::dot(world - ray.origin, ray.direction));
            // The dot product is a distance along the ray only for a unit direction, so an
            // unnormalised ray fails here too.
            ExpectVecNear(along, world, 1e-3f);
        }
    }
}

TEST_F(CameraComponentTest, TheScreenCentreLooksAlongForwardAndAspectFollowsTheScreen) {
    Camera& camera = MakeCamera({0, 0, 0});
    Camera::SetScreenSize({1000, 500});
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    const Ray ray = camera.ScreenPointToRay({500, 250});
    ExpectVecNear(ray.direction, {0, 0, 1}, 1e-5f);
    // At depth 10 half of a 60 degree view reaches 10 * tan(30) = 5.77 up, which is the top edge:
    // y = 500, counted from the bottom.
    const glm::vec3 top = camera.WorldToScreenPoint({0, std::tan(glm::radians(30.0f)) * 10, 10});
    EXPECT_NEAR(top.y, 500.0f, 0.05f) << "60 degrees of vertical view";
    EXPECT_NEAR(top.z, 10.0f, 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";

    RenderTarget icon(64, 128);
    camera.SetTargetTexture(&icon);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    EXPECT_EQ(camera.PixelSize(), glm::vec2(64, 128));
    // icon dies with this test body, so the camera drops its pointer first.
    camera.SetTargetTexture(nullptr);
}

TEST_F(CameraComponentTest, MainIsTheFirstEnabledMainCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& overlay = MakeCamera({}, false);
    EXPECT_EQ(Camera::Main(), &overlay) << "the only enabled camera";
    Camera& main = MakeCamera({}, true);
    Camera& second = MakeCamera({}, true);
    EXPECT_EQ(Camera::Main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Deactivating the object removes its camera from the choice just as disabling the component
    // does.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &overlay);
    main.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &main);
    // Counts overlay and main; second still sits on an inactive object.
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

}  // namespace
