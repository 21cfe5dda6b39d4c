/*
 * Checks the curve that `CatmullRom::Point` draws through a list of points, calling it directly
 * with a position t, without a tween or frames. The cases cover pinned and clamped ends, inner
 * waypoints, smoothness, and lists too short to form a curve.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/CatmullRom.h"

using namespace Engine;

namespace {

TEST(CatmullRom, PassesThroughEveryWaypointAtItsShareOfT) {
    const std::vector<glm::vec3> points{
        {0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {3.0f, -1.0f, 1.0f}, {4.0f, 0.5f, 5.0f}};
    EXPECT_EQ(CatmullRom::Point(points, 0.0f), points.front());
    EXPECT_EQ(CatmullRom::Point(points, 1.0f), points.back());
    EXPECT_EQ(CatmullRom::Point(points, -3.0f), points.front());
    EXPECT_EQ(CatmullRom::Point(points, 9.0f), points.back());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Waypoints share t equally, however far apart they lie: with four points, index 1 sits at
        // 1/3 and index 2 at 2/3.
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const glm::vec3 p = CatmullRom::Point(points, t);
        EXPECT_NEAR(glm::length(p - points[i]), 0.0f, 1e-5f) << i;
    }
    // Smooth: no kink at an inner waypoint.
    const float e = 1e-3f;
    const glm::vec3 before = CatmullRom::Point(points, 1.0f / 3.0f - e);
    const glm::vec3 at = CatmullRom::Point(points, 1.0f / 3.0f);
    const glm::vec3 after = CatmullRom::Point(points, 1.0f / 3.0f + e);
    // The chords just before and after the waypoint must point almost the same way; straight
    // segments would turn back sharply here.
    EXPECT_GT(glm::dot(glm::normalize(at - before), glm::normalize(after - at)), 0.999f);
}

TEST(CatmullRom, EvenlySpacedCollinearPointsGiveAStraightEvenLine) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
        const glm::vec3 p = CatmullRom::Point(points, t);
        EXPECT_NEAR(p.x, 3.0f * t, 1e-5f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST(CatmullRom, DegenerateInputs) {
    EXPECT_EQ(CatmullRom::Point({}, 0.5f), glm::vec3(0.0f));
    const std::vector<glm::vec3> one{{1, 2, 3}};
    EXPECT_EQ(CatmullRom::Point(one, 0.7f), one[0]);
}

}  // namespace
