/*
 * Derives a bounding box, a center and an inner radius from a world-space shape by visiting the
 * variant. Each visitor must handle every alternative, so a shape type added to CollisionShape
 * will not compile until it is covered here.
 */
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Overloaded.h"

#include <algorithm>

namespace Engine {

Bounds ShapeBounds(const CollisionShape& shape) {
    return std::visit(Overloaded{[](const SphereShape& s) {
                                     return Bounds::FromCenterExtents(s.center,
                                                                      glm::vec3(s.radius));
                                 },
                                 [](const BoxShape& b) {
                                     // Each world axis receives the projections of the three box
                                     // half axes.
                                     glm::vec3 extents(0.0f);
                                     // Absolute values make the result independent of axis signs.
                                     // A box with half extents of 1 turned 45 degrees about z
                                     // reaches 0.707 + 0.707 = 1.414 along x and y, and 1 along z.
                                     for (int i = 0; i < 3; ++i)
                                         extents += glm::abs(b.axes[i]) * b.halfExtents[i];
                                     return Bounds::FromCenterExtents(b.center, extents);
                                 },
                                 [](const CapsuleShape& c) {
                                     // The ends may lie in either order on each axis, so the
                                     // corners are picked per component before growing by the
                                     // radius.
                                     return Bounds{glm::min(c.a, c.b) - glm::vec3(c.radius),
                                                   glm::max(c.a, c.b) + glm::vec3(c.radius)};
                                 }},
                      shape);
}

glm::vec3 ShapeCenter(const CollisionShape& shape) {
    return std::visit(Overloaded{[](const SphereShape& s) { return s.center; },
                                 [](const BoxShape& b) { return b.center; },
                                 [](const CapsuleShape& c) { return (c.a + c.b) * 0.5f; }},
                      shape);
}

float ShapeInnerRadius(const CollisionShape& shape) {
    return std::visit(
        Overloaded{[](const SphereShape& s) { return s.radius; },
                   [](const BoxShape& b) {
                       // The nearest face limits the sphere: half extents (1, 2, 3) give 1.
                       return std::min({b.halfExtents.x, b.halfExtents.y, b.halfExtents.z});
                   },
                   [](const CapsuleShape& c) { return c.radius; }},
        shape);
}

}  // namespace Engine
