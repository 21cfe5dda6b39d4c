/*
 * The spline is checked against references that can be worked out independently: a half circle
 * with known length and tangents, straight lines where percent maps directly to distance, and a
 * brute-force search for the nearest point. Percent means a fraction of the path's length from 0
 * to 1, while Travel takes distances in world units. The SplineOnArc tests run once for each curve
 * kind listed in the instantiation, and the plain tests use the default kind. Curve results are
 * compared with tolerances because the spline only approximates the circle; clamped and degenerate
 * results are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/ExpectNear.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/spline/SplinePath.h"

using namespace Engine;

namespace {

using EngineTest::ExpectNear;

constexpr float kRadius = 5.0f;
constexpr float kArcDegrees = 180.0f;

// Control points every 15 degrees on a half circle of radius 5 in the xz plane.
std::vector<glm::vec3> ArcPoints() {
    // Gives 13 points, from (5, 0, 0) through (0, 0, 5) to about (-5, 0, 0). The slack in the loop
    // bound keeps the last point from being lost to rounding.
    std::vector<glm::vec3> points;
    for (float a = 0; a <= kArcDegrees + 1e-3f; a += 15) {
        const float r = a * Mathf::Deg2Rad;
        points.push_back({kRadius * std::cos(r), 0, kRadius * std::sin(r)});
    }
    return points;
}

// Angle in degrees of a point on the arc, measured round from the first point.
float ArcAngle(const glm::vec3& p) {
    // atan2 jumps from 180 to -180 degrees once z drops below zero, so callers use this only for
    // points short of the arc's far end.
    return std::atan2(p.z, p.x) * Mathf::Rad2Deg;
}

class SplineOnArc : public testing::TestWithParam<SplinePath::Kind> {
protected:
    SplinePath path{ArcPoints(), GetParam()};
    // The angle in radians times the radius: 5 * pi, about 15.708 units.
    const float arcLength = kRadius * kArcDegrees * Mathf::Deg2Rad;
};

TEST_P(SplineOnArc, LengthMatchesTheArc) {
    // Half a percent of the arc is about 0.08 units, the room left for the spline's deviation from
    // a true circle.
    EXPECT_NEAR(path.Length(), arcLength, 0.005f * arcLength);
}

TEST_P(SplineOnArc, TravelledDistanceMatchesTheArc) {
    for (const float distance : {1.0f, 3.3f, 7.85f, 12.0f, 15.0f}) {
        // Travel turns a distance into a percent. For 7.85 that is close to 0.5, where the arc
        // angle is about 90 degrees, and 90 degrees in radians times 5 gives 7.85 again.
        const float percent = path.Travel(0, distance);
        const float reached = ArcAngle(path.Evaluate(percent)) * Mathf::Deg2Rad * kRadius;
        EXPECT_NEAR(reached, distance, 0.005f * arcLength) << distance;
    }
}

TEST_P(SplineOnArc, EndsOnTheEndPointsAndPassesThroughEveryPoint) {
    const auto points = ArcPoints();
    ExpectNear(path.Evaluate(0), points.front(), 1e-5f);
    ExpectNear(path.Evaluate(1), points.back(), 1e-4f);
    // Percents outside 0 to 1 are clamped to the nearest end instead of extrapolating the curve.
    ExpectNear(path.Evaluate(-3), points.front(), 1e-5f);
    ExpectNear(path.Evaluate(7), points.back(), 1e-4f);
    // Control points have no percent of their own to look up, so each one is projected first and
    // the curve is then evaluated at the result.
    for (const glm::vec3& p : points) ExpectNear(path.Evaluate(path.Project(p)), p, 1e-3f);
}

TEST_P(SplineOnArc, RotationLooksAlongTheTangentWithALeftHandedRight) {
    const auto points = ArcPoints();
    for (const float percent : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
        SCOPED_TRACE(percent);
        const SplineSample s = path.Sample(percent);
        glm::vec3 expected;
        if (percent == 0.0f) {
            expected = glm::normalize(points[1] - points[0]);  // end spans follow their chords
        } else if (percent == 1.0f) {
            expected = glm::normalize(points.back() - points[points.size() - 2]);
        } else {
            // Inside, the tangent is the circle's: perpendicular to the radius, anticlockwise.
            const float a = ArcAngle(s.position) * Mathf::Deg2Rad;
            expected = {-std::sin(a), 0, std::cos(a)};
        }
        ExpectNear(s.forward, expected, 0.01f);
        // The rotation maps local +z to forward and, as checked below, local +x to right.
        ExpectNear(s.rotation * glm::vec3(0, 0, 1), s.forward);
        ExpectNear(s.up, {0, 1, 0});
        // Left-handed: right = cross(up, forward), so heading +z has right +x.
        ExpectNear(s.right, glm::normalize(glm::cross(glm::vec3(0, 1, 0), s.forward)));
        // The single-value getters must agree with the combined sample, so a change to one path of
        // the code has to be matched in the other.
        ExpectNear(path.EvaluateRight(percent), s.right);
        ExpectNear(path.EvaluateTangent(percent), s.forward);
        ExpectNear(path.EvaluateRotation(percent) * glm::vec3(1, 0, 0), s.right);
    }
    // The chord between 0 and 15 degrees is parallel to the circle's tangent at 7.5, so forward is
    // (-sin a, 0, cos a). Crossing up with it gives a right of (cos a, 0, sin a), about (0.991, 0,
    // 0.131).
    const float a = 7.5f * Mathf::Deg2Rad;  // the first chord's heading off +z
    ExpectNear(path.EvaluateRight(0), {std::cos(a), 0, std::sin(a)}, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SplineOnArc,
                         testing::Values(SplinePath::Kind::Centripetal, SplinePath::Kind::Uniform),
                         [](const auto& param) {
                             // GoogleTest appends this text to the test names, so it must be
                             // unique per kind and made of letters, digits or underscores.
                             return param.param == SplinePath::Kind::Centripetal ? "Centripetal"
                                                                                 : "Uniform";
                         });

TEST(SplinePath, PercentIsAFractionOfLengthEvenWithUnevenPoints) {
    // The spans are 1, 8 and 1 long. Dividing percent evenly among spans would put 0.25 inside the
    // first one, at z below 1, while a fraction of length puts it at z = 2.5.
    const SplinePath line({{0, 0, 0}, {0, 0, 1}, {0, 0, 9}, {0, 0, 10}});
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    for (const float percent : {0.05f, 0.25f, 0.5f, 0.95f}) {
        ExpectNear(line.Evaluate(percent), {0, 0, 10 * percent}, 2e-3f);
    }
}

TEST(SplinePath, TravelClampsAtBothEndsAndRetracesItsSteps) {
    const SplinePath path(ArcPoints());
    EXPECT_EQ(path.Travel(0.5f, 1e6f), 1);
    EXPECT_EQ(path.Travel(0.5f, -1e6f), 0);
    EXPECT_EQ(path.Travel(0, -1), 0);
    EXPECT_EQ(path.Travel(1, 1), 1);
    struct Case {
        float start, distance;
    };
    // Each trip has to stay inside the path, since a clamped one loses distance and cannot be
    // retraced. The tightest is 0.5 by 7: 7.85 + 7 = 14.85 of roughly 15.7 units.
    const Case cases[] = {{0, 4}, {0.2f, 0.01f}, {0.9f, -6}, {0.5f, 7}, {0.33f, -0.5f}};
    for (const auto& c : cases) {
        const float there = path.Travel(c.start, c.distance);
        EXPECT_NEAR(path.Travel(there, -c.distance), c.start, 1e-5f)
            << c.start << " by " << c.distance;
    }
}

// The nearest percent by brute force over a dense sampling, as a reference.
float BruteForceProject(const SplinePath& path, const glm::vec3& point) {
    // Tries 20001 percents, 0.00005 apart, and keeps the first of equally near ones. The result
    // can therefore be off by a fraction of a step, which the tolerances of its callers must allow
    // for.
    float best = 0, bestDistance = 1e30f;
    for (int i = 0; i <= 20000; ++i) {
        const float p = static_cast<float>(i) / 20000;
        const float d = glm::length(path.Evaluate(p) - point);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

TEST(SplinePath, ProjectFindsTheNearestPointOnTheWholePath) {
    // A hairpin: up the z axis, round, and back down beside the first leg 2 units away.
    const SplinePath hairpin(
        {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {1, 0, 11.5f}, {2, 0, 10}, {2, 0, 5}, {2, 0, 0}});
    const glm::vec3 points[] = {
        {1.9f, 0, 2},    // beside the return leg, right at the start of the first leg's span
        {0.1f, 0, 2},    // beside the first leg
        {1.2f, 0, 6},    // between the legs, nearer the return leg
        {1, 3, 12},      // above the bend
        {-5, 0, -5},     // beyond the start
        {2.5f, 0, -10},  // beyond the end
    };
    for (const glm::vec3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        const float expected = BruteForceProject(hairpin, p);
        const float found = hairpin.Project(p);
        EXPECT_NEAR(found, expected, 2e-4f);
    }
    // The path is about 24 units long and this point lies beside the last 2 of them, so its
    // percent is near 0.9. Settling for the first leg would give about 0.1.
    EXPECT_GT(hairpin.Project({1.9f, 0, 2}), 0.8f);
    // Beyond an end the nearest point is the end itself, and the result must be exactly 0 or 1.
    EXPECT_EQ(hairpin.Project({-5, 0, -5}), 0);
    EXPECT_EQ(hairpin.Project({2.5f, 0, -10}), 1);
}

TEST(SplinePath, ProjectOnALongWindingPathFindsAPointAsNearAsTheNearest) {
    // Eight legs 1.5 apart joined by turns, as a track folds back on itself: many spans, and
    // for most points a far span lies almost as near as the nearest one.
    std::vector<glm::vec3> points;
    for (int leg = 0; leg < 8; ++leg) {
        const float x = 1.5f * static_cast<float>(leg);
        for (int k = 0; k <= 8; ++k) {
            // Odd legs run from z = 20 back to 0, so each leg starts beside the point where the
            // previous one stopped.
            const float z = 2.5f * static_cast<float>(leg % 2 == 0 ? k : 8 - k);
            points.push_back({x, 0.2f * std::sin(z), z});
        }
    }
    const SplinePath path(points);
    // The grid reaches past the path on every side: the legs cover x from 0 to 10.5 and z from 0
    // to 20.
    for (float x = -2.0f; x < 13.0f; x += 1.3f) {
        for (float z = -3.0f; z < 24.0f; z += 2.1f) {
            const glm::vec3 p{x, x > 5.0f ? 1.0f : 0.0f, z};
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
            // Distances are compared, not percents. Where two legs are almost equally near, the
            // search may pick either one, and their percents are far apart.
            const float nearest = glm::length(path.Evaluate(BruteForceProject(path, p)) - p);
            EXPECT_LE(glm::length(path.Evaluate(path.Project(p)) - p), nearest + 1e-3f);
        }
    }
}

TEST(SplinePath, ProjectOfPointsBesideThePathReturnsTheirPercent) {
    const SplinePath path(ArcPoints());
    for (const float percent : {0.1f, 0.37f, 0.5f, 0.81f}) {
        const SplineSample s = path.Sample(percent);
        // Right and up are both perpendicular to the tangent, so moving along them leaves the
        // nearest point where it was. On this arc right points away from the centre, where all
        // points would be equally near.
        EXPECT_NEAR(path.Project(s.position + 0.3f * s.right), percent, 1e-4f);
        EXPECT_NEAR(path.Project(s.position + 2.0f * s.up), percent, 1e-4f);
    }
}

TEST(SplinePath, DegeneratePointListsGiveAPointPath) {
    // With no points the path acts as a single point at the origin facing +z. Travel has no length
    // to convert a distance with, so it returns the starting percent unchanged.
    const SplinePath empty;
    ExpectNear(empty.Evaluate(0.5f), {0, 0, 0});
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Project({1, 2, 3}), 0);
    EXPECT_EQ(empty.Travel(0.5f, 10), 0.5f);
    ExpectNear(empty.EvaluateTangent(0.5f), {0, 0, 1});

    const SplinePath single({{1, 2, 3}});
    ExpectNear(single.Evaluate(0.7f), {1, 2, 3});
    ExpectNear(single.Sample(0.7f).forward, {0, 0, 1});
    EXPECT_EQ(single.Length(), 0);

    // Several points in one place count as one, so the length is 0 and there is no division by a
    // zero-length span.
    const SplinePath coincident({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    ExpectNear(coincident.Evaluate(1), {1, 2, 3});
    EXPECT_EQ(coincident.Length(), 0);
}

TEST(SplinePath, RepeatedPointsAreMergedInsteadOfBreakingTheCurve) {
    const std::vector<glm::vec3> lists[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}},
        {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}},
        {{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 4}},
    };
    // The repeat comes first, last and in the middle. Each list still has to behave as a straight
    // line of length 4 with a usable tangent everywhere.
    for (const auto& points : lists) {
        const SplinePath path(points);
        EXPECT_NEAR(path.Length(), 4, 1e-4f);
        for (const float percent : {0.0f, 0.25f, 0.5f, 1.0f}) {
            ExpectNear(path.Evaluate(percent), {0, 0, 4 * percent}, 1e-3f);
            ExpectNear(path.EvaluateTangent(percent), {0, 0, 1}, 1e-3f);
        }
    }
}

TEST(SplinePath, SizesFollowTheControlPoints) {
    SplinePath path({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}});
    EXPECT_EQ(path.EvaluateSize(0.4f), 1);  // none set
    path.SetSizes({1, 3, 2});               // the last point has none: 1
    // The three spans are equally long, so points sit at 0, 1/3, 2/3 and 1. Halfway along the
    // first span, at 1/6, the size is (1 + 3) / 2 = 2; at 0.5 it is (3 + 2) / 2 = 2.5.
    const struct {
        float percent, expected;
    } cases[] = {{0, 1}, {1 / 6.0f, 2}, {1 / 3.0f, 3}, {0.5f, 2.5f}, {2 / 3.0f, 2}, {1, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(path.EvaluateSize(c.percent), c.expected, 1e-3f) << c.percent;
    }
}

TEST(SplinePath, AssignPointsReusesStorage) {
    SplinePath path(ArcPoints());
    const auto points = ArcPoints();
    // The address is compared later to show that assigning the same number of points does not
    // reallocate. The moved end point shows that the curve was rebuilt all the same.
    const glm::vec3* storage = path.Points().data();
    std::vector<glm::vec3> moved = points;
    for (auto& p : moved) p.y += 1;
    path.AssignPoints(moved);
    EXPECT_EQ(path.Points().data(), storage);
    ExpectNear(path.Evaluate(0), points.front() + glm::vec3(0, 1, 0));
}

}  // namespace
