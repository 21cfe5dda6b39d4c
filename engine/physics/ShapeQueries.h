#pragma once
// Exact geometric tests between world-space shapes: a ray against one shape, and whether two
// shapes overlap. Touching counts as overlapping (closed volumes).
//
// RaycastShape: the ray is origin + t * direction with `direction` unit length (or zero for a
// point test) and 0 <= t <= maxDistance (which may be infinite). It returns the entry point
// nearest the origin; an origin inside the shape hits at distance 0 with the normal facing
// back along the ray (-direction). Otherwise the normal is the outward surface normal there.
//
// ShapesOverlap is exact for every pair except capsule/box, which minimises the distance from
// the capsule's segment to the box by ternary search (the distance is convex along the
// segment); the error is below 1e-5 of the segment's length.

#include <optional>

#include "engine/physics/CollisionShape.h"

namespace Engine {

struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

std::optional<ShapeHit> RaycastShape(const CollisionShape& shape, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance);

bool ShapesOverlap(const CollisionShape& a, const CollisionShape& b);

// Closest point of the segment a-b to `point`.
glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
// Closest point of (or in) the box to `point`.
glm::vec3 ClosestPointOnBox(const BoxShape& box, const glm::vec3& point);

}  // namespace Engine
