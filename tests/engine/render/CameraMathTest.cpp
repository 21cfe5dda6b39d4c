/*
 * Checks the camera matrices and the point conversions built on them as plain functions, with no
 * scene or Camera component. Each conversion takes the view matrix, the projection and the
 * viewport size, so a test first builds the two matrices and then feeds them in. Screen points
 * carry pixels in x and y, with y going up, and the depth in front of the camera in z.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/CameraMath.h"

using namespace Engine;

namespace {

// One camera pose with its projection; name only labels failures.
struct CameraFixture {
    glm::vec3 position;
    glm::quat rotation;
    glm::mat4 projection;
    const char* name;
};

// A portrait viewport, aspect 0.5625, so swapping width and height shows up in the results.
const glm::vec2 kViewport(540, 960);

std::vector<CameraFixture> Cameras() {
    const float aspect = kViewport.x / kViewport.y;
    return {
        {{0, 0, 0},
         Quaternion::Identity,
         CameraMath::Perspective(60, aspect, 0.1f, 100),
         "IdentityPerspective"},
        {{3, 5, -7},
         Quaternion::Euler(20, 35, 0),
         CameraMath::Perspective(50, aspect, 0.3f, 300),
         "TiltedPerspective"},
        {{1, 2, 3},
         Quaternion::Euler(0, -90, 10),
         CameraMath::Orthographic(5, aspect, 0.1f, 50),
         "Orthographic"},
    };
}

TEST(CameraMath, ScreenToWorldAndBackIsTheSamePixel) {
    // Two opposite corners, the centre and two uneven points, each at its own depth. Depth 99 lies
    // past the orthographic camera's far plane at 50, so the round trip must hold beyond the clip
    // range as well.
    const glm::vec3 screens[] = {
        {0, 0, 1}, {540, 960, 5}, {270, 480, 0.5f}, {13, 901, 42}, {539, 1, 99}};
    for (const CameraFixture& c : Cameras()) {
        const glm::mat4 view = CameraMath::View(c.position, c.rotation);
        for (const glm::vec3& s : screens) {
            const glm::vec3 world =
                CameraMath::ScreenToWorldPoint(s, view, c.projection, kViewport);
            const glm::vec3 back =
                CameraMath::WorldToScreenPoint(world, view, c.projection, kViewport);
            EXPECT_NEAR(back.x, s.x, 0.05f) << c.name;
            EXPECT_NEAR(back.y, s.y, 0.05f) << c.name;
            // The tolerance grows with depth: about 0.0006 at depth 0.5 and 0.099 at depth 99.
            EXPECT_NEAR(back.z, s.z, 1e-3f * s.z + 1e-4f) << c.name;
            // The pixel's ray passes through the same world point.
            const Ray ray =
                CameraMath::ScreenPointToRay(glm::vec2(s), view, c.projection, kViewport);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            const glm::vec3 toPoint = world - ray.origin;
            const float along = glm::dot(toPoint, ray.direction);
            // What remains after removing the part along the ray is the point's distance from it.
            // The allowance widens with range because float error does.
            EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0.0f, 2e-3f * (1.0f + along))
                << c.name;
        }
    }
}

TEST(CameraMath, LeftHandedAxesLandWhereADesignerExpects) {
    const glm::mat4 view = CameraMath::View({0, 0, 0}, Quaternion::Identity);
    const glm::mat4 proj = CameraMath::Perspective(60, kViewport.x / kViewport.y, 0.1f, 100);
    const glm::vec3 ahead = CameraMath::WorldToScreenPoint({0, 0, 10}, view, proj, kViewport);
    EXPECT_NEAR(ahead.x, 270, 1e-3f);
    EXPECT_NEAR(ahead.y, 480, 1e-3f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_GT(CameraMath::WorldToScreenPoint({1, 0, 10}, view, proj, kViewport).x,
              270);  // +x is right
    // Fails if screen y were counted from the top, as window coordinates often are.
    EXPECT_GT(CameraMath::WorldToScreenPoint({0, 1, 10}, view, proj, kViewport).y,
              480);                                                                      // +y is up
    EXPECT_LT(CameraMath::WorldToScreenPoint({0, 0, -10}, view, proj, kViewport).z, 0);  // behind
    // Turned by yaw 90 the camera looks along +x.
    const glm::mat4 turned = CameraMath::View({0, 0, 0}, Quaternion::Euler(0, 90, 0));
    const glm::vec3 side = CameraMath::WorldToScreenPoint({10, 0, 0}, turned, proj, kViewport);
    EXPECT_NEAR(side.x, 270, 1e-2f);
    EXPECT_NEAR(side.z, 10, 1e-4f);
}

TEST(CameraMath, VisibilityCoversInFrontInsideAndNothingElse) {
    const glm::mat4 view = CameraMath::View({0, 0, 0}, Quaternion::Identity);
    const glm::mat4 proj = CameraMath::Perspective(60, kViewport.x / kViewport.y, 0.1f, 100);
    struct Row {
        glm::vec3 point;
        bool visible;
    };
    // At depth 5 the view reaches 5 * tan(30) = 2.89 up and 2.89 * 0.5625 = 1.62 sideways, so 0.5
    // is inside and 50 is far out on either axis.
    for (const Row& r : {Row{{0, 0, 5}, true}, Row{{0.5f, -0.5f, 5}, true}, Row{{0, 0, -5}, false},
                         Row{{50, 0, 5}, false}, Row{{0, 50, 5}, false}}) {
        EXPECT_EQ(CameraMath::IsVisible(r.point, view, proj, kViewport), r.visible)
            << r.point.x << "," << r.point.y << "," << r.point.z;
    }
}

TEST(CameraMath, PerspectiveMapsNearAndFarToTheGlDepthRange) {
    const glm::mat4 proj = CameraMath::Perspective(60, 1.0f, 0.5f, 200);
    // The points go in without a view matrix, with +z ahead, and need the divide by w before they
    // can be compared with GL's -1 to 1 range.
    const glm::vec4 nearClip = proj * glm::vec4(0, 0, 0.5f, 1);
    const glm::vec4 farClip = proj * glm::vec4(0, 0, 200, 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-5f);
}

}  // namespace
