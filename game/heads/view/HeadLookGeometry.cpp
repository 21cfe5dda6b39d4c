/*
 * Reshapes, measures and shares meshes for building heads. A profiled sphere is stretched slice by
 * slice and then has its normals rebuilt; the ray cast works on the finished triangles, so a part
 * can be placed on the surface that was really made. Vertices are matched by position and not by
 * index, because a uv seam holds several at one point. The cache keeps each finished mesh and
 * hands it out as const.
 */
#include "game/heads/view/HeadLookGeometry.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/Primitives.h"

namespace Zorbit::HeadLookGeometry {

Engine::Mesh ProfiledSphere(const glm::vec3& size, const Profile& profile, int longitude,
                            int latitude) {
    Engine::Mesh mesh = Engine::Primitives::UvSphere(0.5f, longitude, latitude);
    for (glm::vec3& p : mesh.positions) {
        // The source sphere has radius 0.5, so this maps its height to -1..1; the clamp absorbs
        // rounding at the poles.
        const float h = glm::clamp(p.y / 0.5f, -1.0f, 1.0f);
        const ProfileScale s = profile ? profile(h) : ProfileScale{};
        // Adding 0.5 lifts the lowest point to 0: with size.y = 2, a vertex at y = 0.25 ends at
        // 1.5.
        p = {p.x * size.x * s.width, (p.y + 0.5f) * size.y, p.z * size.z * s.depth};
    }
    SmoothNormals(mesh);
    return mesh;
}

std::optional<float> Raycast(const Engine::Mesh& mesh, const glm::vec3& origin,
                             const glm::vec3& direction) {
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[i]];
        const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 ab = b - a, ac = c - a;
        const glm::vec3 p = glm::cross(direction, ac);
        const float det = glm::dot(ab, p);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area; dividing by it would give useless coordinates.
        if (std::abs(det) < 1e-9f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = origin - a;
        const float u = glm::dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, ab);
        const float v = glm::dot(direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(ac, q) * inv;
        if (t >= 0.0f && (!nearest || t < *nearest)) nearest = t;
    }
    return nearest;
}

float FrontSurfaceZ(const Engine::Mesh& mesh, float x, float y, float fallback) {
    constexpr float kFar = 10.0f;
    const auto hit = Raycast(mesh, {x, y, kFar}, {0.0f, 0.0f, -1.0f});
    // The ray starts at z = 10 and travels towards -z, so a hit at distance 9.4 lies at z = 0.6.
    // Surfaces beyond z = 10 are not met.
    return hit ? kFar - *hit : fallback;
}

void SmoothNormals(Engine::Mesh& mesh) {
    mesh.RecalculateNormals();
    // Vertices are matched on positions rounded to a 1e-4 grid.
    std::map<std::tuple<long, long, long>, glm::vec3> sums;
    const auto key = [](const glm::vec3& p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                               std::lround(p.z * 1e4f));
    };
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        sums[key(mesh.positions[i])] += mesh.normals[i];
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 n = sums[key(mesh.positions[i])];
        const float length = glm::length(n);
        // Normals that cancel out have no direction to share, so such vertices keep their own.
        if (length > 1e-9f) mesh.normals[i] = n / length;
    }
    mesh.MarkChanged();
}

void AddTriangleFacing(Engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const glm::vec3& outwards) {
    const glm::vec3 n =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Swapping two corners reverses the winding. A triangle edge-on to `outwards` keeps the order
    // given.
    if (glm::dot(n, outwards) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::shared_ptr<const Engine::Mesh> Cached(const std::string& key,
                                           const std::function<Engine::Mesh()>& make) {
    static std::unordered_map<std::string, std::shared_ptr<const Engine::Mesh>> meshes;
    // The reference stays valid even if `make` caches other meshes, since an unordered_map does
    // not move its elements when it grows.
    auto& mesh = meshes[key];
    if (!mesh) mesh = std::make_shared<const Engine::Mesh>(make());
    return mesh;
}

}  // namespace Zorbit::HeadLookGeometry
