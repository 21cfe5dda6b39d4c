/*
 * Answers ray, segment and sphere queries over the registered colliders. Ray and segment calls are
 * first reduced to a Ray, then CastRay filters candidates by trigger flag and layer, by bounds and
 * finally by exact shape. First keeps the nearest hit, while All collects and sorts them.
 * OverlapSphere follows the same filter order with a sphere as probe. The forms that return a
 * vector forward to those that fill one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ShapeQueries.h"

namespace Engine {

namespace {

// Runs before any shape is fetched, so rejected colliders do not cause their cached shape to be
// recomputed.
bool Accepts(const Collider& c, std::uint32_t layerMask, bool includeTriggers) {
    if (c.IsTrigger() && !includeTriggers) return false;
    // Moves the layer's bit down to bit 0: mask 9 accepts layer 3 because 9 >> 3 = 1. The layer
    // must lie in 0..31 for the shift to be defined.
    return (layerMask >> c.GetLayer()) & 1u;
}

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit, or zero for a point
    float maxDistance;
};

// Normalises the direction, so maxDistance and the reported distances are world lengths however
// long the caller's direction is: (0, 3, 4) becomes (0, 0.6, 0.8).
std::optional<Ray> RayOf(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    const float length = glm::length(direction);
    // The negated comparison rejects a NaN length as well as zero, and an infinite length could
    // not be normalised.
    if (!(length > 0.0f) || !std::isfinite(length) || maxDistance < 0.0f) return std::nullopt;
    return Ray{origin, direction / length, maxDistance};
}

// Unlike RayOf, this accepts zero length: equal ends become a point query that can still hit a
// collider containing the point.
Ray SegmentOf(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 delta = end - start;
    const float length = glm::length(delta);
    if (!(length > 0.0f)) return Ray{start, glm::vec3(0.0f), 0.0f};
    return Ray{start, delta / length, length};
}

Bounds RayArea(const Ray& ray) {
    // An infinite distance needs its own case, because a zero direction component times infinity
    // is NaN and would spoil the corner. The whole space is used instead.
    if (!std::isfinite(ray.maxDistance)) {
        constexpr float inf = Physics::kInfinity;
        return Bounds{glm::vec3(-inf), glm::vec3(inf)};
    }
    // Starts as a single point and grows to the far end, which handles directions with negative
    // components.
    Bounds area{ray.origin, ray.origin};
    area.Encapsulate(ray.origin + ray.direction * ray.maxDistance);
    return area;
}

// Calls found(collider, hit) for every accepted collider the ray meets.
template <class F>
void CastRay(const Ray& ray, std::uint32_t layerMask, bool includeTriggers, F&& found) {
    ColliderRegistry::Get().ForEachCandidate(RayArea(ray), [&](Collider& c) {
        if (!Accepts(c, layerMask, includeTriggers)) return;
        const CollisionShape& shape = c.WorldShape();
        // The cheap box test spares the exact one. WorldShape above has already refreshed the
        // cache, so Bounds normally finds it current.
        if (!c.Bounds().IntersectsRay(ray.origin, ray.direction, ray.maxDistance)) return;
        if (auto hit = RaycastShape(shape, ray.origin, ray.direction, ray.maxDistance)) {
            found(c, *hit);
        }
    });
}

RaycastHit MakeHit(const Ray& ray, Collider& c, const ShapeHit& hit) {
    return RaycastHit{&c, ray.origin + ray.direction * hit.distance, hit.normal, hit.distance};
}

std::optional<RaycastHit> First(const Ray& ray, std::uint32_t layerMask, bool includeTriggers) {
    std::optional<RaycastHit> best;
    CastRay(ray, layerMask, includeTriggers, [&](Collider& c, const ShapeHit& hit) {
        // Strictly less, so the earlier visited collider wins a tie.
        if (!best || hit.distance < best->distance) best = MakeHit(ray, c, hit);
    });
    return best;
}

int All(const Ray& ray, std::vector<RaycastHit>& results, std::uint32_t layerMask,
        bool includeTriggers) {
    results.clear();
    CastRay(ray, layerMask, includeTriggers,
            [&](Collider& c, const ShapeHit& hit) { results.push_back(MakeHit(ray, c, hit)); });
    // A stable sort keeps hits at equal distance in the order they were visited; std::sort would
    // not promise that.
    std::stable_sort(results.begin(), results.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return static_cast<int>(results.size());
}

}  // namespace

std::optional<RaycastHit> Physics::Linecast(const glm::vec3& start, const glm::vec3& end,
                                            std::uint32_t layerMask, bool includeTriggers) {
    return First(SegmentOf(start, end), layerMask, includeTriggers);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           bool includeTriggers) {
    const auto ray = RayOf(origin, direction, maxDistance);
    // An unusable ray is a plain miss, not an error.
    if (!ray) return std::nullopt;
    return First(*ray, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::LinecastAll(const glm::vec3& start, const glm::vec3& end,
                                             std::uint32_t layerMask, bool includeTriggers) {
    std::vector<RaycastHit> results;
    LinecastAll(start, end, results, layerMask, includeTriggers);
    return results;
}

int Physics::LinecastAll(const glm::vec3& start, const glm::vec3& end,
                         std::vector<RaycastHit>& results, std::uint32_t layerMask,
                         bool includeTriggers) {
    return All(SegmentOf(start, end), results, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            bool includeTriggers) {
    std::vector<RaycastHit> results;
    RaycastAll(origin, direction, maxDistance, results, layerMask, includeTriggers);
    return results;
}

int Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        std::vector<RaycastHit>& results, std::uint32_t layerMask,
                        bool includeTriggers) {
    const auto ray = RayOf(origin, direction, maxDistance);
    if (!ray) {
        // Emptied here because All, which normally clears the buffer, is not reached; old hits
        // would otherwise remain.
        results.clear();
        return 0;
    }
    return All(*ray, results, layerMask, includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask, bool includeTriggers) {
    std::vector<Collider*> results;
    OverlapSphere(center, radius, results, layerMask, includeTriggers);
    return results;
}

int Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                           std::uint32_t layerMask, bool includeTriggers) {
    results.clear();
    // Must stay ahead of the overlap tests, which compare squared radii and would lose the sign. A
    // radius of 0 is allowed and tests a point.
    if (radius < 0.0f) return 0;
    const CollisionShape probe = SphereShape{center, radius};
    const Bounds area = Bounds::FromCenterExtents(center, glm::vec3(radius));
    ColliderRegistry::Get().ForEachCandidate(area, [&](Collider& c) {
        if (!Accepts(c, layerMask, includeTriggers)) return;
        const CollisionShape& shape = c.WorldShape();
        // Compares the box around the sphere with the collider's box. Boxes can meet at a corner
        // the sphere does not reach, so the exact test still follows.
        if (!c.Bounds().Intersects(area)) return;
        if (ShapesOverlap(probe, shape)) results.push_back(&c);
    });
    return static_cast<int>(results.size());
}

}  // namespace Engine
