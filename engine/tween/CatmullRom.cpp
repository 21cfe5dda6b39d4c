/*
 * Evaluates a smooth curve in three layers: Point turns a global t into a segment and a local t,
 * SegmentOf supplies that segment's neighbours, and Segment computes the cubic.
 */
#include "engine/tween/CatmullRom.h"

#include <algorithm>
#include <cmath>

namespace Engine::CatmullRom {

glm::vec3 Segment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                  const glm::vec3& p3, float t) {
    // Pinned ends: the polynomial only reaches p2 at t = 1 up to rounding.
    if (!(t > 0.0f)) return p1;
    if (t >= 1.0f) return p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 SegmentOf(std::span<const glm::vec3> waypoints, std::size_t index, float t) {
    const std::size_t n = waypoints.size();
    if (n == 0) return glm::vec3(0.0f);
    if (n == 1) return waypoints[0];
    // n is at least 2 here, so n - 2 cannot wrap, and a too large index falls back to the last
    // segment.
    index = std::min(index, n - 2);
    const glm::vec3& p1 = waypoints[index];
    const glm::vec3& p2 = waypoints[index + 1];
    const glm::vec3 p0 = index > 0 ? waypoints[index - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = index + 2 < n ? waypoints[index + 2] : 2.0f * p2 - p1;
    return Segment(p0, p1, p2, p3, t);
}

glm::vec3 Point(std::span<const glm::vec3> waypoints, float t) {
    const std::size_t n = waypoints.size();
    if (n == 0) return glm::vec3(0.0f);
    if (n == 1) return waypoints[0];
    t = std::clamp(t, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(n - 1);
    // With 4 waypoints, t = 0.5 scales to 1.5: segment 1 at local 0.5. At t = 1 the index 3 is cut
    // to 2, leaving local 1, the last waypoint.
    const std::size_t index = std::min(static_cast<std::size_t>(scaled), n - 2);
    return SegmentOf(waypoints, index, scaled - static_cast<float>(index));
}

}  // namespace Engine::CatmullRom
