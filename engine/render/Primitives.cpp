/*
 * Builds meshes for solids, flat shapes and path sweeps out of a few shared steps. A generator
 * appends vertices with AddVertex, directly or through Revolve and AddCap, then adds triangles,
 * mostly with GridIndices, without regard to their winding. DropDegenerate follows where rows or
 * columns may collapse to no width, and Finish comes last because it needs the complete index list
 * and vertex count. Ribbon and Tube sweep a cross-section along a path and orient it with Tangent
 * and AnyPerpendicular. Meshes are built in locals and returned by value, so calls share no state.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>

namespace Engine::Primitives {

namespace {

constexpr float kPi = glm::pi<float>();

// The three arrays grow together, so one index addresses the same vertex in each of them. Colours
// are left to Finish.
std::uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Generators only produce triangles with the right vertex set; this pass makes each
// triangle's winding agree with its vertex normals, so every shape ends up with
// front faces outwards without hand-checked index orders.
void Finish(Mesh& m) {
    // Comparing i + 2 with the size, rather than i with size - 2, keeps an empty list from
    // wrapping around.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3& a = m.positions[m.indices[i]];
        const glm::vec3& b = m.positions[m.indices[i + 1]];
        const glm::vec3& c = m.positions[m.indices[i + 2]];
        // The summed corner normals stand for the outward direction. Only the sign of the dot
        // product below matters, so the sum stays unnormalised.
        const glm::vec3 n =
            m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        // A negative dot product means the corners run the wrong way round. For a = (0, 0, 0), b =
        // (1, 0, 0), c = (0, 1, 0) the cross product is (0, 0, 1); with all normals along -z the
        // result is -3, so b and c trade places.
        if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f)
            std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
    // Sized from the positions, so vertices added after Finish would have no colour.
    m.colors.assign(m.positions.size(), glm::vec4(1.0f));
    m.MarkChanged();
}

// Drops degenerate triangles (poles of spheres, zero-width tube rings).
void DropDegenerate(Mesh& m) {
    std::vector<std::uint32_t> kept;
    kept.reserve(m.indices.size());
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3& a = m.positions[m.indices[i]];
        const glm::vec3& b = m.positions[m.indices[i + 1]];
        const glm::vec3& c = m.positions[m.indices[i + 2]];
        // The length of the cross product is twice the triangle's area. Only indices are removed;
        // the vertices stay, so the remaining indices need no renumbering.
        if (glm::length(glm::cross(b - a, c - a)) < 1e-10f) continue;
        kept.insert(kept.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    }
    m.indices = std::move(kept);
}

// Quads between a grid of (rows+1) x (cols+1) vertices starting at `base`.
void GridIndices(Mesh& m, std::uint32_t base, int rows, int cols) {
    // A row holds one vertex more than it has cells. With cols = 24 the stride is 25, so the cell
    // at r = 1, c = 2 has its corners at base + 27, 28, 52 and 53.
    const std::uint32_t stride = static_cast<std::uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::uint32_t i0 =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            m.indices.insert(m.indices.end(), {i0, i2, i1, i1, i2, i3});
        }
    }
}

// A disc cap in the plane y = `y` facing `normalY` (+1 or -1).
void AddCap(Mesh& m, float radius, float y, float normalY, int segments) {
    const glm::vec3 n(0.0f, normalY, 0.0f);
    const std::uint32_t centre = AddVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    // The rim gets vertices of its own, so the flat cap normal does not blend with that of the
    // side wall, and the last one repeats the first to close the circle.
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 p(std::cos(a) * radius, y, std::sin(a) * radius);
        AddVertex(m, p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        // A triangle needs two rim vertices, so the first pass only places one.
        if (s > 0) {
            const std::uint32_t last = static_cast<std::uint32_t>(m.positions.size() - 1);
            m.indices.insert(m.indices.end(), {centre, last - 1, last});
        }
    }
}

// A ring-of-revolution body around y: `profile` gives (radius, y, normal radius part,
// normal y part) for each row; rows become rings of `segments` + 1 vertices.
void Revolve(Mesh& m, const std::vector<glm::vec4>& profile, int segments) {
    // Taken before any vertex is added, so the grid starts at this body's first vertex even if the
    // mesh already holds others.
    const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    const int rows = static_cast<int>(profile.size()) - 1;
    for (int r = 0; r <= rows; ++r) {
        const glm::vec4& p = profile[static_cast<std::size_t>(r)];
        // s runs up to and including `segments`: the last vertex lies on the first but carries u =
        // 1, so the closing quad does not run the texture backwards to 0.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float ca = std::cos(a), sa = std::sin(a);
            glm::vec3 n(ca * p.z, p.w, sa * p.z);
            const float len = glm::length(n);
            // Profile normals need not be unit length; one with no length becomes +y instead of
            // dividing by zero.
            n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
            AddVertex(m, {ca * p.x, p.y, sa * p.x}, n,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       static_cast<float>(r) / static_cast<float>(std::max(rows, 1))});
        }
    }
    GridIndices(m, base, rows, segments);
}

}  // namespace

Mesh Box(const glm::vec3& size) {
    Mesh m;
    m.name = "Box";
    const glm::vec3 h = size * 0.5f;
    // The six faces have four vertices each, 24 in all, because a corner shared by three faces
    // would need three different normals.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // The other two axes in cyclic order: for axis = 1 they are 2 and 0, so u runs along z
            // and v along x.
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
            for (int j = 0; j < 2; ++j) {
                for (int i = 0; i < 2; ++i) {
                    glm::vec3 p(0.0f);
                    p[axis] = sign * h[axis];
                    p[ua] = (i == 0 ? -1.0f : 1.0f) * h[ua];
                    p[va] = (j == 0 ? -1.0f : 1.0f) * h[va];
                    AddVertex(m, p, n, {static_cast<float>(i), static_cast<float>(j)});
                }
            }
            GridIndices(m, base, 1, 1);
        }
    }
    Finish(m);
    return m;
}

Mesh RoundedBox(const glm::vec3& size, float radius, int segments) {
    segments = std::max(segments, 1);
    const glm::vec3 h = size * 0.5f;
    // With a radius beyond half the smallest side, the inner box below would have negative
    // extents.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - glm::vec3(radius);
    // Without a radius the inner box fills the whole box, and the offset d that supplies the
    // normals below would have no length.
    if (radius <= 0.0f) return Box(size);
    // Per-axis coordinates of the face grids: dense near the edges, one span across
    // the flat middle. Angles are spread evenly over the rounded part.
    auto coords = [&](int axis) {
        // An axis gets 2 * (segments + 1) positions. With a half size of 1, a radius of 0.5 and
        // one segment they are -1, -0.5, 0.5 and 1.
        std::vector<float> c;
        for (int i = 0; i <= segments; ++i) {
            const float a =
                0.5f * kPi * static_cast<float>(segments - i) / static_cast<float>(segments);
            c.push_back(-inner[axis] - radius * std::sin(a));
        }
        for (int i = 0; i <= segments; ++i) {
            const float a = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            c.push_back(inner[axis] + radius * std::sin(a));
        }
        return c;
    };
    Mesh m;
    m.name = "RoundedBox";
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const std::vector<float> cu = coords(ua), cv = coords(va);
            const std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
            for (std::size_t j = 0; j < cv.size(); ++j) {
                for (std::size_t i = 0; i < cu.size(); ++i) {
                    glm::vec3 p(0.0f);
                    p[axis] = sign * h[axis];
                    p[ua] = cu[i];
                    p[va] = cv[j];
                    // Project the cube point onto the rounded surface around the inner box.
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    // The direction away from the inner box is also the surface normal. With a
                    // half size of 1 and a radius of 0.5, the corner (1, 1, 1) has q = (0.5, 0.5,
                    // 0.5) and d of about 0.577 per axis, and so moves in to about 0.789 per axis.
                    // Neighbouring faces work out the same points along their common edge, which
                    // closes the surface.
                    glm::vec3 d = p - q;
                    const float len = glm::length(d);
                    d = len > 0.0f ? d / len : glm::vec3(0.0f);
                    const glm::vec3 pos = q + d * radius;
                    const glm::vec2 uv((cu[i] + h[ua]) / size[ua], (cv[j] + h[va]) / size[va]);
                    AddVertex(m, pos, d, uv);
                }
            }
            GridIndices(m, base, static_cast<int>(cv.size()) - 1, static_cast<int>(cu.size()) - 1);
        }
    }
    // When the radius equals half a side, the flat span on that axis has no width and its
    // triangles go here.
    DropDegenerate(m);
    Finish(m);
    return m;
}

Mesh UvSphere(float radius, int longitude, int latitude) {
    longitude = std::max(longitude, 3);
    latitude = std::max(latitude, 2);
    std::vector<glm::vec4> profile;
    // Rows run from the bottom pole to the top; latitude = 16 gives 17 rows, 11.25 degrees apart.
    // The cosine and sine serve as the normal too, so only the position is scaled by the radius.
    for (int r = 0; r <= latitude; ++r) {
        const float phi = -0.5f * kPi + kPi * static_cast<float>(r) / static_cast<float>(latitude);
        profile.emplace_back(radius * std::cos(phi), radius * std::sin(phi), std::cos(phi),
                             std::sin(phi));
    }
    Mesh m;
    m.name = "Sphere";
    Revolve(m, profile, longitude);
    DropDegenerate(m);
    Finish(m);
    return m;
}

Mesh IcoSphere(float radius, int subdivisions) {
    // A subdivision turns one triangle into four: 20 at level 0, 320 at the default 2 and 81920 at
    // 6, so the upper limit bounds the growth.
    subdivisions = std::clamp(subdivisions, 0, 6);
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<glm::vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    // On the unit sphere a corner is its own normal; the radius is applied only when the vertices
    // are added.
    for (glm::vec3& p : v) p = glm::normalize(p);
    std::vector<std::uint32_t> f = {0, 11, 5, 0, 5,  1,  0,  1,  7,  0,  7, 10, 0, 10, 11,
                                    1, 5,  9, 5, 11, 4,  11, 10, 2,  10, 7, 6,  7, 1,  8,
                                    3, 9,  4, 3, 4,  2,  3,  2,  6,  3,  6, 8,  3, 8,  9,
                                    4, 9,  5, 2, 4,  11, 6,  2,  10, 8,  6, 7,  9, 8,  1};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mids;
        auto mid = [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the pair makes (a, b) and (b, a) one key, so triangles sharing an edge also
            // share its midpoint. std::minmax returns references here, which stay valid because a
            // and b outlive the key.
            const auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end()) return it->second;
            // Pushing the midpoint out to unit length is what rounds the solid.
            v.push_back(glm::normalize(v[a] + v[b]));
            const auto index = static_cast<std::uint32_t>(v.size() - 1);
            mids.emplace(key, index);
            return index;
        };
        std::vector<std::uint32_t> next;
        for (std::size_t i = 0; i < f.size(); i += 3) {
            const std::uint32_t a = f[i], b = f[i + 1], c = f[i + 2];
            const std::uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three triangles at the corners and one in the middle replace the old one.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        f = std::move(next);
    }
    Mesh m;
    m.name = "IcoSphere";
    for (const glm::vec3& n : v) {
        // Longitude and latitude mapped to 0..1: n = (1, 0, 0) gives (0.5, 0.5) and n = (0, 0, 1)
        // gives (0.75, 0.5).
        const glm::vec2 uv(0.5f + std::atan2(n.z, n.x) / (2.0f * kPi), 0.5f + std::asin(n.y) / kPi);
        AddVertex(m, n * radius, n, uv);
    }
    m.indices = std::move(f);
    Finish(m);
    return m;
}

Mesh Capsule(float radius, float height, int segments) {
    segments = std::max(segments, 4);
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius gives 0, so the result is a sphere of that radius, taller than asked for.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const int rings = std::max(segments / 4, 2);
    std::vector<glm::vec4> profile;
    for (int r = 0; r <= rings; ++r) {  // bottom hemisphere, pole first
        const float phi =
            -0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(radius * std::cos(phi), -half + radius * std::sin(phi), std::cos(phi),
                             std::sin(phi));
    }
    // The equator appears a second time, raised to the top of the straight part, so the grid
    // between the two equator rows forms the wall. If `half` is 0 those rows coincide and
    // DropDegenerate removes the triangles between them.
    for (int r = 0; r <= rings; ++r) {  // top hemisphere, equator first
        const float phi = 0.5f * kPi * static_cast<float>(r) / static_cast<float>(rings);
        profile.emplace_back(radius * std::cos(phi), half + radius * std::sin(phi), std::cos(phi),
                             std::sin(phi));
    }
    Mesh m;
    m.name = "Capsule";
    Revolve(m, profile, segments);
    DropDegenerate(m);
    Finish(m);
    return m;
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Mesh m;
    m.name = "Cylinder";
    // Both wall rows have purely horizontal normals, and the caps bring their own rim vertices, so
    // the rims shade as hard edges.
    Revolve(m, {{radius, -h, 1.0f, 0.0f}, {radius, h, 1.0f, 0.0f}}, segments);
    AddCap(m, radius, h, 1.0f, segments);
    AddCap(m, radius, -h, -1.0f, segments);
    Finish(m);
    return m;
}

Mesh Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    // The slant runs along (-radius, height), so (height, radius) is at right angles to it; the
    // default sizes give a normal of about (0.894, 0.447).
    const float h = height * 0.5f;
    // The side normal is perpendicular to the slant line.
    const glm::vec2 n = glm::normalize(glm::vec2(height, radius));
    Mesh m;
    m.name = "Cone";
    // The apex ring has zero radius but keeps the slanted normals for smooth shading.
    Revolve(m, {{radius, -h, n.x, n.y}, {0.0f, h, n.x, n.y}}, segments);
    // In a side quad one of the two triangles has two corners at the apex; dropping it leaves one
    // triangle per segment.
    DropDegenerate(m);
    AddCap(m, radius, -h, -1.0f, segments);
    Finish(m);
    return m;
}

Mesh Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    std::vector<glm::vec4> profile;
    // The profile is itself a closed circle, so its last row repeats the first with v = 1. With
    // the default radii it starts at 0.7 from the axis, on the outside, and reaches 0.3 half a
    // turn later.
    for (int r = 0; r <= minorSegments; ++r) {
        const float a = 2.0f * kPi * static_cast<float>(r) / static_cast<float>(minorSegments);
        profile.emplace_back(majorRadius + minorRadius * std::cos(a), minorRadius * std::sin(a),
                             std::cos(a), std::sin(a));
    }
    Mesh m;
    m.name = "Torus";
    Revolve(m, profile, majorSegments);
    Finish(m);
    return m;
}

Mesh Plane(const glm::vec2& size, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Mesh m;
    m.name = "Plane";
    for (int j = 0; j <= subdivisions; ++j) {
        for (int i = 0; i <= subdivisions; ++i) {
            const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(subdivisions),
                               static_cast<float>(j) / static_cast<float>(subdivisions));
            // The uv doubles as the position: with a size of 10, u = 0.25 lands at x = -2.5.
            AddVertex(m, {(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, {0, 1, 0}, uv);
        }
    }
    GridIndices(m, 0, subdivisions, subdivisions);
    Finish(m);
    return m;
}

Mesh Quad(const glm::vec2& size) {
    Mesh m;
    m.name = "Quad";
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            AddVertex(m,
                      {(static_cast<float>(i) - 0.5f) * size.x,
                       (static_cast<float>(j) - 0.5f) * size.y, 0.0f},
                      {0, 0, -1}, {static_cast<float>(i), static_cast<float>(j)});
        }
    }
    // A single cell; Finish picks the winding that agrees with the -z normals.
    GridIndices(m, 0, 1, 1);
    Finish(m);
    return m;
}

namespace {
// Direction of the path at point i, taken from its two neighbours, or from the one neighbour at
// either end. Neighbours that coincide give +z, so the result has unit length in any case.
// `points` must not be empty, as n - 1 would wrap around.
glm::vec3 Tangent(std::span<const glm::vec3> points, std::size_t i) {
    const std::size_t n = points.size();
    const glm::vec3 d = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    const float len = glm::length(d);
    return len > 1e-8f ? d / len : glm::vec3(0.0f, 0.0f, 1.0f);
}

// Expects a unit vector. The reference switches from y to x when t is nearly vertical, because the
// cross product with y would shrink towards zero; t = (0, 0, 1) gives (1, 0, 0).
glm::vec3 AnyPerpendicular(const glm::vec3& t) {
    const glm::vec3 ref = std::abs(t.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(ref, t));
}
}  // namespace

Mesh Ribbon(std::span<const glm::vec3> points, float width, const glm::vec3& up) {
    Mesh m;
    m.name = "Ribbon";
    // A single point has no direction, so the mesh comes back with a name and no vertices.
    if (points.size() < 2) return m;
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += glm::length(points[i] - points[i - 1]);
        const glm::vec3 t = Tangent(points, i);
        // Where the path runs along `up` the cross product vanishes and a substitute direction is
        // used. With up = +y and t = +z, right is +x and the normal below comes out as +y, the
        // side that `up` asks for.
        glm::vec3 right = glm::cross(up, t);
        right = glm::length(right) > 1e-6f ? glm::normalize(right) : AnyPerpendicular(t);
        // The face normal is perpendicular to both the strip's direction and its width.
        const glm::vec3 n = glm::normalize(glm::cross(t, right));
        // v is the distance along the path in world units, not a fraction: steps of 2 and 3 units
        // give 0, 2 and 5.
        AddVertex(m, points[i] - right * (width * 0.5f), n, {0.0f, travelled});
        AddVertex(m, points[i] + right * (width * 0.5f), n, {1.0f, travelled});
    }
    // Two vertices per point make a grid one cell wide.
    GridIndices(m, 0, static_cast<int>(points.size()) - 1, 1);
    DropDegenerate(m);
    Finish(m);
    return m;
}

Mesh Tube(std::span<const glm::vec3> points, std::span<const float> radii, int segments,
          bool caps) {
    segments = std::max(segments, 3);
    Mesh m;
    m.name = "Tube";
    if (points.size() < 2) return m;
    auto radiusAt = [&](std::size_t i) {
        // Tested first, since size() - 1 would wrap on an empty list. With radii 0.3 and 0.2, a
        // path of four points uses 0.3, 0.2, 0.2, 0.2.
        if (radii.empty()) return 0.1f;
        return radii[std::min(i, radii.size() - 1)];
    };
    // Parallel transport keeps the ring frame from twisting along the path.
    glm::vec3 normal = AnyPerpendicular(Tangent(points, 0));
    // Starts equal to the first tangent, so the first pass turns nothing.
    glm::vec3 previousT = Tangent(points, 0);
    std::vector<std::array<glm::vec3, 2>> frames;  // per point: normal, binormal
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 t = Tangent(points, i);
        // The frame turns about the axis at right angles to both tangents. If that axis has almost
        // no length, the direction is unchanged or exactly reversed, and the normal is kept.
        const glm::vec3 axis = glm::cross(previousT, t);
        const float s = glm::length(axis);
        if (s > 1e-6f) {
            // s is the sine and the dot product the cosine of the bend. The lines below rotate the
            // normal by that angle around k: when the path turns from +z to +x, k is +y, the angle
            // is 90 degrees and a normal of +x becomes -z.
            const float angle = std::atan2(s, glm::dot(previousT, t));
            const glm::vec3 k = axis / s;
            normal = normal * std::cos(angle) + glm::cross(k, normal) * std::sin(angle) +
                     k * glm::dot(k, normal) * (1.0f - std::cos(angle));
        }
        // Removing the part along t keeps rounding errors from building up over a long path, so
        // the rings stay perpendicular to it.
        normal = glm::normalize(normal - t * glm::dot(normal, t));
        frames.push_back({normal, glm::cross(t, normal)});
        previousT = t;
    }
    float travelled = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += glm::length(points[i] - points[i - 1]);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n = frames[i][0] * std::cos(a) + frames[i][1] * std::sin(a);
            // As n has unit length, it serves as both the offset direction and the normal. The
            // normal ignores any change of radius along the path.
            AddVertex(m, points[i] + n * radiusAt(i), n,
                      {static_cast<float>(s) / static_cast<float>(segments), travelled});
        }
    }
    GridIndices(m, 0, static_cast<int>(points.size()) - 1, segments);
    // Repeated points and ends with zero radius leave flat triangles here.
    DropDegenerate(m);
    if (caps) {
        for (std::size_t end : {std::size_t{0}, points.size() - 1}) {
            // The caps face away from the tube: against the path at its start, along it at its
            // end.
            const glm::vec3 t = Tangent(points, end) * (end == 0 ? -1.0f : 1.0f);
            const std::uint32_t centre = AddVertex(m, points[end], t, {0.5f, 0.5f});
            for (int s = 0; s <= segments; ++s) {
                const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                // Reusing the ring's frame puts the cap's rim exactly on the wall's last ring, so
                // no gap opens.
                const glm::vec3 d = frames[end][0] * std::cos(a) + frames[end][1] * std::sin(a);
                AddVertex(m, points[end] + d * radiusAt(end), t,
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
                // An end with zero radius already closes in a point, so it gets no cap triangles.
                if (s > 0 && radiusAt(end) > 0.0f) {
                    const auto last = static_cast<std::uint32_t>(m.positions.size() - 1);
                    m.indices.insert(m.indices.end(), {centre, last - 1, last});
                }
            }
        }
    }
    Finish(m);
    return m;
}

}  // namespace Engine::Primitives
