/*
 * Checks the vector helpers against geometric facts: signed angles are replayed as rotations,
 * projections split a vector in two, and damped motion is followed over many frames. Zero-length
 * vectors appear throughout, since normalising or dividing by them would give NaN. Vector2 gets a
 * shorter test of its own at the end.
 */
#include <gtest/gtest.h>

#include "engine/ExpectNear.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using namespace Engine;

namespace {

using EngineTest::ExpectNear;

TEST(Vector3, SignedAngleFollowsTheTurnOfAngleAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right, Vector3::Forward, Vector3::Up), -90, 1e-3f);
    struct Case {
        glm::vec3 from, to, axis;
    };
    // Each axis is perpendicular to both of its vectors. Otherwise turning about it could not
    // carry one onto the other, and the signed angle would not match the plain one.
    const Case cases[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {0, -0.2f, 1}, {1, 0, 0}},
                          {{1, 1, 0}, {-1, 0.5f, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {0, 0, -1}, {0, 1, 0}}};
    for (const auto& c : cases) {
        const float angle = Vector3::SignedAngle(c.from, c.to, c.axis);
        // Turning from by the reported angle must land on to, which ties the sign of SignedAngle
        // to the direction AngleAxis turns.
        ExpectNear(Quaternion::AngleAxis(angle, c.axis) * glm::normalize(c.from),
                   glm::normalize(c.to));
        EXPECT_NEAR(std::abs(angle), Vector3::Angle(c.from, c.to), 1e-4f);
    }
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Up), 0);
}

TEST(Vector3, ProjectionsSplitAVectorIntoAlongAndAcross) {
    const glm::vec3 v(3, 4, 5);
    const glm::vec3 n(0, 2, 0);  // not unit on purpose
    // The normal's length must cancel out: dot(v, n) / dot(n, n) = 8 / 4 = 2, and 2 * n is (0, 4,
    // 0).
    ExpectNear(Vector3::Project(v, n), {0, 4, 0});
    ExpectNear(Vector3::ProjectOnPlane(v, n), {3, 0, 5});
    // A zero normal has no direction, so nothing lies along it and the whole vector is left across
    // it.
    ExpectNear(Vector3::Project(v, Vector3::Zero), Vector3::Zero);
    ExpectNear(Vector3::ProjectOnPlane(v, Vector3::Zero), v);
}

TEST(Vector3, MoveTowardsAndClampMagnitudeStopAtTheirLimits) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
    ExpectNear(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4), {0, 0, 10});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -1), {0, 0, -1});
    // The length is 5, so the vector is scaled by 2.5 / 5 and keeps its direction.
    ExpectNear(Vector3::ClampMagnitude({3, 0, 4}, 2.5f), {1.5f, 0, 2});
    ExpectNear(Vector3::ClampMagnitude({3, 0, 4}, 10), {3, 0, 4});
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 2, -1}), 4);
}

TEST(Vector3, SmoothDampArrivesWithoutOvershootAndLimitsSpeedByLength) {
    const glm::vec3 target(4, -3, 12);
    const float dt = 1 / 60.0f;
    // At rest, moving partly off course, and racing straight at a target 13 units away, the start
    // most likely to overshoot.
    const glm::vec3 startVelocities[] = {{0, 0, 0}, {30, 0, 0}, 100.0f * glm::normalize(target)};
    glm::vec3 value, velocity;
    for (const glm::vec3& start : startVelocities) {
        value = glm::vec3(0);
        velocity = start;
        // 300 frames are 5 s, twenty times the smooth time, which is ample for arriving within the
        // tolerance below.
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 next =
                Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, dt);
            // Never beyond the plane through the target that faces the current position.
            ASSERT_LE(glm::dot(target - value, next - target), 1e-5f) << "frame " << i;
            value = next;
        }
        ExpectNear(value, target, 1e-3f);
    }

    value = glm::vec3(0);
    velocity = glm::vec3(0);
    for (int i = 0; i < 60; ++i) {
        // The diagonal target tells a limit on length from one per axis, which would let the speed
        // reach 5 * sqrt(2), about 7.07.
        value = Vector3::SmoothDamp(value, {100, 100, 0}, velocity, 0.2f, 5, dt);
    }
    EXPECT_LE(glm::length(value), 5.0f + 1e-3f);  // one second at maxSpeed 5
    EXPECT_GT(glm::length(value), 4.0f);
}

TEST(Vector2, SignedAngleIsCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {1, -1}), -45, 1e-3f);
    EXPECT_EQ(Vector2::Angle({0, 0}, {1, 0}), 0);
    // The target is 5 away and the step is 10, so the move ends exactly on it.
    const glm::vec2 moved = Vector2::MoveTowards({0, 0}, {3, 4}, 10);
    EXPECT_FLOAT_EQ(moved.x, 3);
    EXPECT_FLOAT_EQ(moved.y, 4);
}

}  // namespace
