/*
 * Sweeps a circle along a path and writes the result as indexed triangles. Generate sizes the
 * arrays from VertexCount and IndexCount, then walks the rings in path order, because Transport
 * derives each frame from the one before it. Triangles between neighbouring rings follow, then the
 * optional end discs, which reuse the first and last frames. The arrays are filled through running
 * cursors with no bounds checks, so the two count functions must change together with the loops.
 */
#include "engine/spline/TubeMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine::TubeMesh {

namespace {

int Sides(const Settings& settings) {
    return std::max(settings.sides, 3);
}
int Rings(const Settings& settings) {
    // Two rings at least keep the divisor rings - 1 in Generate above zero.
    return std::max(settings.rings, 2);
}

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-7f ? v / length : fallback;
}

// Any unit vector perpendicular to the unit vector t.
glm::vec3 AnyPerpendicular(const glm::vec3& t) {
    // An axis nearly parallel to t would make the cross product almost zero, so a steep t switches
    // from y to x.
    const glm::vec3 axis = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(t, glm::cross(axis, t)));
}

// Carries `normal` (perpendicular to t0) from (x0, t0) to (x1, t1) by the double reflection
// method: the frame turns only as much as the tangent does, which is what keeps the tube
// from twisting.
glm::vec3 Transport(const glm::vec3& normal, const glm::vec3& x0, const glm::vec3& t0,
                    const glm::vec3& x1, const glm::vec3& t1) {
    glm::vec3 r = normal;
    glm::vec3 t = t0;
    const glm::vec3 v1 = x1 - x0;
    const float c1 = glm::dot(v1, v1);
    // Coincident positions give no chord to reflect across, and dividing by c1 would blow up; the
    // second reflection then does all the turning.
    if (c1 > 1e-12f) {
        r -= (2.0f / c1) * glm::dot(v1, r) * v1;
        t -= (2.0f / c1) * glm::dot(v1, t) * v1;
    }
    // The second reflection takes the already reflected tangent onto t1. Two reflections make a
    // rotation, so the frame keeps its handedness.
    const glm::vec3 v2 = t1 - t;
    const float c2 = glm::dot(v2, v2);
    if (c2 > 1e-12f) r -= (2.0f / c2) * glm::dot(v2, r) * v2;
    // Remove rounding drift: keep r unit and perpendicular to the new tangent.
    return SafeNormalize(r - glm::dot(r, t1) * t1, AnyPerpendicular(t1));
}

}  // namespace

float SizeAt(const std::vector<SizeKey>& keys, float percent) {
    if (keys.empty()) return 1.0f;
    if (percent <= keys.front().percent) return keys.front().size;
    if (percent >= keys.back().percent) return keys.back().size;
    // The early returns leave percent strictly inside the key range, so next is neither begin()
    // nor end(). With keys (0, 1), (0.5, 2), (1, 4) and percent 0.75, a is (0.5, 2), b is (1, 4)
    // and the result is 3. Where two keys share a percent, the later one counts from that percent
    // on.
    const auto next = std::upper_bound(keys.begin(), keys.end(), percent,
                                       [](float p, const SizeKey& key) { return p < key.percent; });
    const SizeKey& a = *(next - 1);
    const SizeKey& b = *next;
    return Mathf::Lerp(a.size, b.size, Mathf::InverseLerp(a.percent, b.percent, percent));
}

// With 8 sides and 16 rings this is 16 * 9 = 144. Caps add 2 * 9 = 18, where the 9 is a centre
// plus 8 rim vertices rather than a seam copy.
int VertexCount(const Settings& settings) {
    const int ring = Sides(settings) + 1;
    return Rings(settings) * ring + (settings.caps ? 2 * ring : 0);
}

// Two triangles per side between neighbouring rings: 8 sides and 16 rings give 15 * 8 * 6 = 720,
// and caps add 2 * 8 * 3 = 48.
int IndexCount(const Settings& settings) {
    const int sides = Sides(settings);
    return (Rings(settings) - 1) * sides * 6 + (settings.caps ? 2 * sides * 3 : 0);
}

MeshData Generate(const SplinePath& path, const Settings& settings) {
    MeshData mesh;
    Generate(path, settings, mesh);
    return mesh;
}

void Generate(const SplinePath& path, const Settings& settings, MeshData& mesh) {
    if (path.Length() <= 0.0f) {
        mesh.Clear();
        return;
    }
    const int sides = Sides(settings);
    const int rings = Rings(settings);
    const auto vertexCount = static_cast<std::size_t>(VertexCount(settings));
    mesh.positions.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    mesh.uvs.resize(vertexCount);
    mesh.indices.resize(static_cast<std::size_t>(IndexCount(settings)));

    const int ringSize = sides + 1;
    // The cap lambda captures v and n by reference and carries on where the tube stopped.
    std::size_t v = 0;
    glm::vec3 previousPosition{0.0f};
    glm::vec3 previousTangent{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 startTangent{0.0f}, endTangent{0.0f};
    glm::vec3 startNormal{0.0f}, endNormal{0.0f};
    float startRadius = 0.0f, endRadius = 0.0f;
    for (int i = 0; i < rings; ++i) {
        const float percent = static_cast<float>(i) / static_cast<float>(rings - 1);
        const glm::vec3 position = path.Evaluate(percent);
        const glm::vec3 tangent = path.EvaluateTangent(percent);
        if (i == 0) {
            // Only the first ring takes its frame from the path's rotation; asking for it at each
            // ring would bring back the twist that Transport avoids.
            normal = path.EvaluateRotation(0.0f, settings.up) * glm::vec3(0.0f, 1.0f, 0.0f);
            startTangent = tangent;
            startNormal = normal;
        } else {
            normal = Transport(normal, previousPosition, previousTangent, position, tangent);
        }
        const glm::vec3 binormal = glm::cross(tangent, normal);
        const float radius =
            settings.baseRadius * path.EvaluateSize(percent) * SizeAt(settings.sizeKeys, percent);
        if (i == 0) startRadius = radius;
        // Overwritten on each pass, so after the loop these hold the last ring's values for the
        // end cap.
        endTangent = tangent;
        endNormal = normal;
        endRadius = radius;
        for (int j = 0; j <= sides; ++j) {
            // The modulo gives the seam copy angle 0 again, so it lands exactly on vertex 0 and
            // leaves no crack, while its u is 1 instead of 0.
            const float angle =
                2.0f * Mathf::PI * static_cast<float>(j % sides) / static_cast<float>(sides);
            const glm::vec3 out = std::cos(angle) * normal + std::sin(angle) * binormal;
            mesh.positions[v] = position + out * radius;
            mesh.normals[v] = out;
            mesh.uvs[v] = {static_cast<float>(j) / static_cast<float>(sides),
                           percent * settings.vTiling};
            ++v;
        }
        previousPosition = position;
        previousTangent = tangent;
    }

    std::size_t n = 0;
    for (int i = 0; i + 1 < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            // With 8 sides, i = 1 and j = 2 give a = 11, b = 20, c = 12, d = 21. The seam copy
            // means c needs no wrap at the last side. The order a, c, b winds counter-clockwise
            // seen from outside.
            const auto a = static_cast<std::uint32_t>(i * ringSize + j);
            const auto b = a + static_cast<std::uint32_t>(ringSize);  // next ring
            const auto c = a + 1;                                     // next side
            const auto d = b + 1;
            mesh.indices[n++] = a;
            mesh.indices[n++] = c;
            mesh.indices[n++] = b;
            mesh.indices[n++] = c;
            mesh.indices[n++] = d;
            mesh.indices[n++] = b;
        }
    }

    if (!settings.caps) return;
    // Each cap: a centre and one ring copy (flat normals), fanned so it faces away from the
    // tube along -tangent at the start and +tangent at the end.
    auto cap = [&](const glm::vec3& centre, const glm::vec3& tangent, const glm::vec3& capNormal,
                   float radius, bool atEnd) {
        const glm::vec3 facing = atEnd ? tangent : -tangent;
        const glm::vec3 binormal = glm::cross(tangent, capNormal);
        const auto first = static_cast<std::uint32_t>(v);
        mesh.positions[v] = centre;
        mesh.normals[v] = facing;
        mesh.uvs[v] = {0.5f, 0.5f};
        ++v;
        // No seam copy here: the disc's uvs are a flat projection that closes on itself, so the
        // triangles below wrap with a modulo instead.
        for (int j = 0; j < sides; ++j) {
            const float angle =
                2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            const float cosine = std::cos(angle), sine = std::sin(angle);
            mesh.positions[v] = centre + (cosine * capNormal + sine * binormal) * radius;
            mesh.normals[v] = facing;
            mesh.uvs[v] = {0.5f + 0.5f * cosine, 0.5f + 0.5f * sine};
            ++v;
        }
        for (int j = 0; j < sides; ++j) {
            const auto current = first + 1 + static_cast<std::uint32_t>(j);
            const auto next = first + 1 + static_cast<std::uint32_t>((j + 1) % sides);
            mesh.indices[n++] = first;
            // Rising angles wind counter-clockwise around +tangent, so the start cap swaps the two
            // rim vertices to face the other way.
            mesh.indices[n++] = atEnd ? current : next;
            mesh.indices[n++] = atEnd ? next : current;
        }
    };
    cap(path.Evaluate(0.0f), startTangent, startNormal, startRadius, false);
    cap(path.Evaluate(1.0f), endTangent, endNormal, endRadius, true);
}

}  // namespace Engine::TubeMesh
