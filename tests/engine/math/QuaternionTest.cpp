/*
 * Pins down the rotation conventions by rotating known axes and by measuring the angle between
 * rotations. Angles are in degrees, +z is forward and +y is up. Comparing whole rotations avoids
 * false failures where different numbers describe the same orientation.
 */
#include <gtest/gtest.h>

#include "engine/ExpectNear.h"

#include "engine/math/Quaternion.h"

using namespace Engine;

namespace {

using EngineTest::ExpectNear;

TEST(Quaternion, EulerAxesFollowDesignerConventions) {
    const glm::vec3 forward(0, 0, 1);
    ExpectNear(Quaternion::Euler(0, 90, 0) * forward, {1, 0, 0});   // yaw right
    ExpectNear(Quaternion::Euler(90, 0, 0) * forward, {0, -1, 0});  // pitch down
    ExpectNear(Quaternion::Euler(0, 0, 90) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Quaternion, EulerRoundTripsForMixedAngles) {
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 45, 5}, {0, 270, 0}, {80, 10, 200}};
    for (const auto& e : cases) {
        const glm::quat q = Quaternion::Euler(e);
        // The rebuilt rotation is compared, not the angles, because several Euler triples can
        // describe one rotation.
        const glm::quat back = Quaternion::Euler(Quaternion::ToEulerAngles(q));
        EXPECT_LT(Quaternion::Angle(q, back), 1e-2f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    const glm::quat q = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 1, 0});
    // Looking straight up makes forward parallel to the up axis, so up cannot settle the roll, but
    // forward must still come out right. A zero direction gives identity.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity), 1e-3f);
}

TEST(Quaternion, RotateTowardsStopsAtMaxStepAndAtTarget) {
    const glm::quat to = Quaternion::Euler(0, 90, 0);
    // A 30 degree step of the 90 degree turn leaves 60. The oversized step below must stop at the
    // target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(Quaternion::Identity, to, 30), to), 60,
                1e-2f);
    EXPECT_LT(Quaternion::Angle(Quaternion::RotateTowards(Quaternion::Identity, to, 500), to),
              1e-3f);
}

}  // namespace
