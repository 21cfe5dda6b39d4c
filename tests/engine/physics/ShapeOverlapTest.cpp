/*
 * Tests ShapesOverlap directly on shape values, with no scene or components involved. Each table
 * entry holds two shapes and the expected answer, and the single parameterised test checks it with
 * the arguments both ways round. Many entries come in pairs that sit just inside and just outside
 * the contact distance, so a small error in a distance or a missing separating axis flips a
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/physics/ShapeQueries.h"

using namespace Engine;

namespace {

// Takes half the edge length, so 0.5 makes a unit cube. The axes are the rotated unit vectors and
// stay perpendicular and of length 1; size belongs in halfExtents alone.
BoxShape Cube(const glm::vec3& center, float half,
              const glm::quat& rotation = Quaternion::Identity) {
    BoxShape box;
    box.center = center;
    box.axes = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0),
                rotation * glm::vec3(0, 0, 1)};
    box.halfExtents = glm::vec3(half);
    return box;
}

// Both shapes are stored as CollisionShape, so a single table can mix spheres, boxes and capsules.
struct OverlapCase {
    std::string name;
    CollisionShape a;
    CollisionShape b;
    bool overlaps;
};

// Replaces gtest's numeric suffix with the case name. The names must be unique and hold only
// letters, digits and underscores, or gtest rejects them.
std::string CaseName(const ::testing::TestParamInfo<OverlapCase>& info) {
    return info.param.name;
}

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, MatchesGeometryInBothArgumentOrders) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlaps);
    // Swapping the arguments catches a pair of shape types that is handled correctly in only one
    // order.
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlaps);
}

const glm::quat kYaw45 = Quaternion::Euler(0.0f, 45.0f, 0.0f);
// The cube's corner is at 0.5 and the sphere's centre at 0.8 on every axis, so the gap is 0.3 *
// sqrt(3) = 0.52.
const float kCornerGap = 0.3f * std::sqrt(3.0f);  // sphere centre to the cube corner below

// A tilt whose edges cross the cube's edges: at the first offset below, all six face axes
// overlap by at least 0.27 and only the cross axis of both boxes' z edges separates them (gap
// 0.27); at the second every axis overlaps.
const glm::quat kTilt = Quaternion::Euler(40.0f, 30.0f, 0.0f);

// Exact contact counts as overlap: radii 1 and 2 touch at distance 3. For the capsule along the
// box edge the gap is 0.3 * sqrt(2) = 0.424, between the radii 0.42 and 0.43. For the box
// separated by its rotated face, the centres are 1.414 apart along the diagonal, while the reaches
// add up to 0.707 + 0.5 = 1.207. The last capsule's axis passes 0.24 from the nearest corner of
// the turned box, more than its radius of 0.1.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"SpheresTouching", SphereShape{{0, 0, 0}, 1}, SphereShape{{3, 0, 0}, 2}, true},
        OverlapCase{"SpheresApart", SphereShape{{0, 0, 0}, 1}, SphereShape{{3.01f, 0, 0}, 2},
                    false},
        OverlapCase{"SphereOnBoxFace", SphereShape{{0, 1.0f, 0}, 0.5f}, Cube({0, 0, 0}, 0.5f),
                    true},
        // Inside the corner's bounding region but outside the rounded corner.
        OverlapCase{"SphereNearBoxCornerMisses", SphereShape{glm::vec3(0.8f), kCornerGap - 0.01f},
                    Cube({0, 0, 0}, 0.5f), false},
        OverlapCase{"SphereAtBoxCornerTouches", SphereShape{glm::vec3(0.8f), kCornerGap + 0.01f},
                    Cube({0, 0, 0}, 0.5f), true},
        // The rotated box reaches 0.707 along x; an axis-aligned test would say no.
        OverlapCase{"SphereAgainstRotatedBoxCorner", SphereShape{{1.0f, 0, 0}, 0.3f},
                    Cube({0, 0, 0}, 0.5f, kYaw45), true},
        OverlapCase{"SphereInsideBox", SphereShape{{0.1f, 0, 0}, 0.01f}, Cube({0, 0, 0}, 2.0f),
                    true},
        OverlapCase{"SphereBesideCapsuleSide", SphereShape{{1.0f, 0.5f, 0}, 0.49f},
                    CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, false},
        OverlapCase{"SphereTouchingCapsuleSide", SphereShape{{1.0f, 0.5f, 0}, 0.51f},
                    CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, true},
        OverlapCase{"SphereAboveCapsuleCap", SphereShape{{0, 2.0f, 0}, 0.51f},
                    CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, true},
        OverlapCase{"BoxesFaceToFace", Cube({0, 0, 0}, 0.5f), Cube({1.0f, 0, 0}, 0.5f), true},
        OverlapCase{"BoxesApart", Cube({0, 0, 0}, 0.5f), Cube({1.01f, 0, 0}, 0.5f), false},
        // Only the rotated box's own face axis separates these.
        OverlapCase{"BoxSeparatedByRotatedFace", Cube({0, 0, 0}, 0.5f),
                    Cube({1.0f, 0, 1.0f}, 0.5f, kYaw45), false},
        OverlapCase{"BoxRotatedCornerInside", Cube({0, 0, 0}, 0.5f),
                    Cube({1.1f, 0, 0}, 0.5f, kYaw45), true},
        OverlapCase{"BoxesSeparatedByEdgeAxis", Cube({0, 0, 0}, 1.0f),
                    Cube({2.3f, 2.1f, 0.0f}, 1.0f, kTilt), false},
        OverlapCase{"BoxesEdgeAxisCloser", Cube({0, 0, 0}, 1.0f),
                    Cube({1.9f, 1.7f, 0.0f}, 1.0f, kTilt), true},
        OverlapCase{"CapsulesCrossingNear", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.25f},
                    CapsuleShape{{0, 0.49f, -2}, {0, 0.49f, 2}, 0.25f}, true},
        OverlapCase{"CapsulesCrossingApart", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.25f},
                    CapsuleShape{{0, 0.51f, -2}, {0, 0.51f, 2}, 0.25f}, false},
        OverlapCase{"CapsulesEndToEnd", CapsuleShape{{0, 0, 0}, {1, 0, 0}, 0.5f},
                    CapsuleShape{{2, 0, 0}, {3, 0, 0}, 0.5f}, true},
        OverlapCase{"CapsulesParallelApart", CapsuleShape{{0, 0, 0}, {5, 0, 0}, 0.5f},
                    CapsuleShape{{1, 1.01f, 0}, {4, 1.01f, 0}, 0.5f}, false},
        // Both ends far away; only the middle of the segment comes near the box.
        OverlapCase{"CapsuleOverBoxTop", CapsuleShape{{-3, 0.8f, 0}, {3, 0.8f, 0}, 0.31f},
                    Cube({0, 0, 0}, 0.5f), true},
        OverlapCase{"CapsuleOverBoxTopMisses", CapsuleShape{{-3, 0.8f, 0}, {3, 0.8f, 0}, 0.29f},
                    Cube({0, 0, 0}, 0.5f), false},
        OverlapCase{"CapsuleAlongBoxEdge", CapsuleShape{{0.8f, -3, 0.8f}, {0.8f, 3, 0.8f}, 0.43f},
                    Cube({0, 0, 0}, 0.5f), true},
        OverlapCase{"CapsuleAlongBoxEdgeMisses",
                    CapsuleShape{{0.8f, -3, 0.8f}, {0.8f, 3, 0.8f}, 0.42f}, Cube({0, 0, 0}, 0.5f),
                    false},
        OverlapCase{"ThinCapsuleThroughBox", CapsuleShape{{-5, 0.1f, 0.1f}, {5, -0.1f, 0}, 0.001f},
                    Cube({0, 0, 0}, 0.5f), true},
        OverlapCase{"CapsuleDiagonalPastRotatedBox",
                    CapsuleShape{{-3, 0, 3.0f}, {3, 0, -3.0f + 2.0f}, 0.1f},
                    Cube({0, 0, 0}, 0.5f, kYaw45), false}),
    CaseName);

}  // namespace
