#pragma once
// CatmullRom: the uniform Catmull-Rom curve through a list of waypoints, for tween paths
// and any other code that needs a smooth line through points.
//
// - Segment(p0, p1, p2, p3, t) runs from exactly p1 (t = 0) to exactly p2 (t = 1), with p0
//   and p3 as the neighbours that shape it.
// - Point(waypoints, t) passes through every waypoint: waypoint i at t = i / (n - 1), each
//   segment taking an equal share of t (not of length). t is clamped to 0..1; the ends use
//   mirrored neighbours (2 * end - next). No waypoints give the origin, one gives itself.

#include <cstddef>
#include <span>

#include <glm/glm.hpp>

namespace Engine::CatmullRom {

glm::vec3 Segment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                  const glm::vec3& p3, float t);

// Segment `index` (0 .. n - 2) of the curve through `waypoints`, at local t.
glm::vec3 SegmentOf(std::span<const glm::vec3> waypoints, std::size_t index, float t);

glm::vec3 Point(std::span<const glm::vec3> waypoints, float t);

}  // namespace Engine::CatmullRom
