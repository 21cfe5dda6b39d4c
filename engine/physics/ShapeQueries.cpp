/*
 * Exact ray and overlap tests on world-space shapes. RaycastShape and ShapesOverlap dispatch on
 * the shape types to one routine per shape or pair, and these share the two closest-point
 * functions. Sphere and capsule rays need a unit direction, or a zero one for a point query; the
 * box test accepts other lengths and measures distance in units of the direction, which CapsuleBox
 * relies on. Touching counts as overlap, and a ray starting inside a shape hits at distance 0 with
 * the reversed direction as normal.
 */
#include "engine/physics/ShapeQueries.h"
#include "engine/physics/Overloaded.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Used both for single direction components and for squared lengths, so its effect in world units
// differs between the tests.
constexpr float kParallelEpsilon = 1e-8f;

float Dot(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a, b);
}

// --- rays -----------------------------------------------------------------------------------

// Entry of a ray whose origin is known to be outside the sphere.
std::optional<ShapeHit> RaySphereOutside(const glm::vec3& center, float radius,
                                         const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance) {
    const glm::vec3 m = origin - center;
    const float b = Dot(m, direction);
    const float c = Dot(m, m) - radius * radius;
    if (b > 0.0f) return std::nullopt;  // pointing away
    // With a unit direction the hit solves t * t + 2 * b * t + c = 0. For radius 1 at the origin
    // and a ray from (-3, 0, 0) along +x, b = -3, c = 8 and disc = 1, so t = 3 - 1 = 2.
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // The smaller root is the entry. Rounding near the surface can make it slightly negative,
    // hence the floor.
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    const glm::vec3 n = origin + direction * t - center;
    const float len = glm::length(n);
    // A sphere of radius 0 can leave no offset to normalise, so the reversed direction stands in.
    return ShapeHit{t, len > 0.0f ? n / len : -direction};
}

std::optional<ShapeHit> RaySphere(const SphereShape& s, const glm::vec3& origin,
                                  const glm::vec3& direction, float maxDistance) {
    const glm::vec3 m = origin - s.center;
    // Handled before the direction is looked at, so a point query inside the sphere still hits;
    // its normal is then zero.
    if (Dot(m, m) <= s.radius * s.radius) return ShapeHit{0.0f, -direction};
    if (Dot(direction, direction) == 0.0f) return std::nullopt;
    return RaySphereOutside(s.center, s.radius, origin, direction, maxDistance);
}

std::optional<ShapeHit> RayBox(const BoxShape& box, const glm::vec3& origin,
                               const glm::vec3& direction, float maxDistance) {
    const glm::vec3 rel = origin - box.center;
    glm::vec3 o, d;
    for (int i = 0; i < 3; ++i) {
        // Projecting on the box axes turns the problem into one with an axis-aligned box around
        // the origin.
        o[i] = Dot(rel, box.axes[i]);
        d[i] = Dot(direction, box.axes[i]);
    }
    const glm::vec3& h = box.halfExtents;
    if (glm::all(glm::lessThanEqual(glm::abs(o), h))) return ShapeHit{0.0f, -direction};
    float enter = 0.0f;
    // Starting from maxDistance makes the enter > exit test reject boxes beyond the ray's end too.
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Dividing by such a component would be unstable or 0 / 0. The ray stays at one depth in
        // this slab, so it is either outside for good or not limited by it. A zero direction
        // passes through here on all axes.
        if (std::abs(d[i]) < kParallelEpsilon) {
            if (std::abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        // Distances to the slab's two faces. From o = -5 with h = 1 and d = 1 they are 4 and 6, so
        // the ray enters at 4.
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The box is entered only once the ray is inside all three slabs, so the latest entry
        // counts and its axis supplies the normal.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            // The face entered looks against the ray: moving towards +axis meets the negative
            // face.
            enterSign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    // No slab entry lay ahead of the start, so this is treated like a start inside.
    if (enterAxis < 0) return ShapeHit{0.0f, -direction};
    return ShapeHit{enter, box.axes[enterAxis] * enterSign};
}

std::optional<ShapeHit> RayCapsule(const CapsuleShape& c, const glm::vec3& origin,
                                   const glm::vec3& direction, float maxDistance) {
    const glm::vec3 closest = ClosestPointOnSegment(origin, c.a, c.b);
    const glm::vec3 toOrigin = origin - closest;
    // Being outside the capsule also means being outside both end spheres, which RaySphereOutside
    // requires.
    if (Dot(toOrigin, toOrigin) <= c.radius * c.radius) return ShapeHit{0.0f, -direction};
    if (Dot(direction, direction) == 0.0f) return std::nullopt;

    // The capsule is the union of the two end spheres and the finite cylinder between them;
    // from outside, its first entry is the earliest entry into any of the three.
    std::optional<ShapeHit> best = RaySphereOutside(c.a, c.radius, origin, direction, maxDistance);
    auto keep = [&best](const std::optional<ShapeHit>& hit) {
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    keep(RaySphereOutside(c.b, c.radius, origin, direction, maxDistance));

    const glm::vec3 axis = c.b - c.a;
    const float length = glm::length(axis);
    if (length > 0.0f) {
        const glm::vec3 n = axis / length;
        const glm::vec3 m = origin - c.a;
        // Removing the parts along the axis leaves a ray against a circle in the plane across the
        // cylinder.
        const glm::vec3 mPerp = m - n * Dot(m, n);
        const glm::vec3 dPerp = direction - n * Dot(direction, n);
        const float qa = Dot(dPerp, dPerp);
        const float qb = Dot(mPerp, dPerp);
        const float qc = Dot(mPerp, mPerp) - c.radius * c.radius;
        // Half-coefficient form of qa * t * t + 2 * qb * t + qc = 0. For a capsule from (0, 0, 0)
        // to (0, 2, 0) with radius 1 and a ray from (-4, 1, 0) along +x, qa = 1, qb = -4 and qc =
        // 15, so disc = 1 and t = 3.
        const float disc = qb * qb - qa * qc;
        // A ray along the axis cannot enter through the side, and one starting within the infinite
        // cylinder (qc <= 0) but outside the capsule can enter only through a cap.
        if (qa > kParallelEpsilon && qc > 0.0f && disc >= 0.0f) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float along = Dot(m, n) + t * Dot(direction, n);
            // The quadratic describes an endless cylinder, so hits past either end are dropped and
            // left to the spheres.
            if (t >= 0.0f && t <= maxDistance && along >= 0.0f && along <= length) {
                keep(ShapeHit{t, glm::normalize(mPerp + dPerp * t)});
            }
        }
    }
    return best;
}

// --- overlaps -------------------------------------------------------------------------------

float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return Dot(d, d);
}

// Squared distance between segments p1-q1 and p2-q2.
float SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                    const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = Dot(d1, d1);
    const float e = Dot(d2, d2);
    const float f = Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    // Both segments are practically points; this also keeps a and e from being used as divisors
    // below.
    if (a <= kParallelEpsilon && e <= kParallelEpsilon) return Dot(r, r);
    if (a <= kParallelEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= kParallelEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Closest point on the first line, limited to its segment. Parallel segments have no
            // single answer, so s = 0 is taken and t is fitted to it.
            s = denom > kParallelEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            // Best t for that s. If it falls outside 0..1 it is clamped, and s must then be solved
            // again for the fixed end, or the pair would no longer be the closest.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return DistanceSquared(p1 + d1 * s, p2 + d2 * t);
}

bool SphereSphere(const SphereShape& a, const SphereShape& b) {
    // Comparing squares avoids a root: radii 1 and 2 with centers 3 apart give 9 <= 9, which
    // touches.
    const float r = a.radius + b.radius;
    return DistanceSquared(a.center, b.center) <= r * r;
}

bool SphereBox(const SphereShape& s, const BoxShape& b) {
    // A center inside the box is its own closest point, so the distance is 0 and contained spheres
    // count.
    return DistanceSquared(ClosestPointOnBox(b, s.center), s.center) <= s.radius * s.radius;
}

bool SphereCapsule(const SphereShape& s, const CapsuleShape& c) {
    const float r = s.radius + c.radius;
    return DistanceSquared(ClosestPointOnSegment(s.center, c.a, c.b), s.center) <= r * r;
}

bool CapsuleCapsule(const CapsuleShape& a, const CapsuleShape& b) {
    const float r = a.radius + b.radius;
    return SegmentSegmentDistanceSquared(a.a, a.b, b.a, b.b) <= r * r;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const BoxShape& a, const BoxShape& b) {
    float rot[3][3];
    float absRot[3][3];
    // A small bias keeps near-parallel edge pairs from producing a degenerate cross axis
    // that would separate boxes which actually touch.
    constexpr float kBias = 1e-6f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row i, column j holds b's axis j measured along a's axis i, so the tests below can
            // work in a's frame.
            rot[i][j] = Dot(a.axes[i], b.axes[j]);
            absRot[i][j] = std::abs(rot[i][j]) + kBias;
        }
    }
    const glm::vec3 d = b.center - a.center;
    const glm::vec3 t(Dot(d, a.axes[0]), Dot(d, a.axes[1]), Dot(d, a.axes[2]));
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    // Face axes of a: the boxes are apart if the center offset exceeds the sum of both projected
    // half sizes. One separating axis is enough to stop.
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb[0] * absRot[i][0] + eb[1] * absRot[i][1] + eb[2] * absRot[i][2];
        if (std::abs(t[i]) > ra + rb) return false;
    }
    // Face axes of b, with the offset carried over from a's frame through the matrix.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absRot[0][j] + ea[1] * absRot[1][j] + ea[2] * absRot[2][j];
        const float rb = eb[j];
        const float dist = t[0] * rot[0][j] + t[1] * rot[1][j] + t[2] * rot[2][j];
        if (std::abs(dist) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // Axis a_i x b_j.
            const float ra = ea[i1] * absRot[i2][j] + ea[i2] * absRot[i1][j];
            const float rb = eb[j1] * absRot[i][j2] + eb[j2] * absRot[i][j1];
            // The offset projected on the cross product, written out in a's frame. The axis is not
            // normalised, which is fine because ra and rb carry the same length factor.
            const float dist = t[i2] * rot[i1][j] - t[i1] * rot[i2][j];
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

bool CapsuleBox(const CapsuleShape& c, const BoxShape& box) {
    const float r2 = c.radius * c.radius;
    auto distance2 = [&](float s) {
        // s runs from 0 at c.a to 1 at c.b.
        const glm::vec3 p = glm::mix(c.a, c.b, s);
        return DistanceSquared(ClosestPointOnBox(box, p), p);
    };
    if (distance2(0.0f) <= r2 || distance2(1.0f) <= r2) return true;
    const glm::vec3 axis = c.b - c.a;
    // The whole segment is passed as the direction, so a maxDistance of 1 means its far end.
    if (RayBox(box, c.a, axis, 1.0f)) return true;  // the segment passes through the box
    // The distance from a point to a convex set is convex along a line, so ternary search
    // finds the minimum; equal probes mean the minimum lies between them.
    float lo = 0.0f;
    float hi = 1.0f;
    // Each round keeps at most two thirds of the range, so 30 rounds leave about 0.000005 of the
    // segment.
    for (int i = 0; i < 30; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        const float f1 = distance2(m1);
        const float f2 = distance2(m2);
        if (f1 <= r2 || f2 <= r2) return true;
        // By convexity the minimum cannot lie beyond the probe with the larger distance, so that
        // outer third is dropped.
        if (f1 < f2) {
            hi = m2;
        } else if (f1 > f2) {
            lo = m1;
        } else {
            lo = m1;
            hi = m2;
        }
    }
    return distance2((lo + hi) * 0.5f) <= r2;
}

}  // namespace

glm::vec3 ClosestPointOnSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // A segment of zero length would divide 0 by 0; its one point is the answer.
    if (len2 <= 0.0f) return a;
    // The clamp holds projections beyond an end at that end: 1.5 becomes 1, which gives b.
    return a + ab * std::clamp(Dot(point - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 ClosestPointOnBox(const BoxShape& box, const glm::vec3& point) {
    const glm::vec3 d = point - box.center;
    glm::vec3 result = box.center;
    for (int i = 0; i < 3; ++i) {
        // Needs half extents of at least 0, since std::clamp requires its lower bound not to
        // exceed the upper. Points inside are left where they are, apart from rounding.
        const float dist = std::clamp(Dot(d, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
        result += box.axes[i] * dist;
    }
    return result;
}

std::optional<ShapeHit> RaycastShape(const CollisionShape& shape, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance) {
    // Checked before the shape tests because a start inside a shape reports a hit without looking
    // at maxDistance.
    if (maxDistance < 0.0f) return std::nullopt;
    return std::visit(
        Overloaded{
            [&](const SphereShape& s) { return RaySphere(s, origin, direction, maxDistance); },
            [&](const BoxShape& b) { return RayBox(b, origin, direction, maxDistance); },
            [&](const CapsuleShape& c) { return RayCapsule(c, origin, direction, maxDistance); }},
        shape);
}

// Mixed pairs swap their arguments to share one routine, so the answer does not depend on the
// order of a and b for them. All nine combinations must be listed, or std::visit will not compile.
bool ShapesOverlap(const CollisionShape& a, const CollisionShape& b) {
    return std::visit(
        Overloaded{
            [](const SphereShape& x, const SphereShape& y) { return SphereSphere(x, y); },
            [](const SphereShape& x, const BoxShape& y) { return SphereBox(x, y); },
            [](const SphereShape& x, const CapsuleShape& y) { return SphereCapsule(x, y); },
            [](const BoxShape& x, const SphereShape& y) { return SphereBox(y, x); },
            [](const BoxShape& x, const BoxShape& y) { return BoxBox(x, y); },
            [](const BoxShape& x, const CapsuleShape& y) { return CapsuleBox(y, x); },
            [](const CapsuleShape& x, const SphereShape& y) { return SphereCapsule(y, x); },
            [](const CapsuleShape& x, const BoxShape& y) { return CapsuleBox(x, y); },
            [](const CapsuleShape& x, const CapsuleShape& y) { return CapsuleCapsule(x, y); }},
        a, b);
}

}  // namespace Engine
