/*
 * Checks the procedural meshes from Primitives for structure, orientation and size. Cases() lists
 * shapes as rows, and both TEST_P bodies run once per row, each building its own mesh through
 * make. One body tests array lengths, index range, unit normals, uv range and winding; the other
 * compares the mesh bounds with the row's expected size. Two plain tests cover what a row cannot
 * express: the ring layout and caps of a tube, and paths with a single point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Primitives.h"

using namespace Engine;

namespace {

const glm::vec3 kCurve[] = {{0, 0, 0}, {0.5f, 0.3f, 1.0f}, {1.5f, 0.3f, 1.5f}, {2.0f, 1.0f, 3.0f}};
// Kept one entry shorter than kCurve, so the tube has to cope with a point that has no radius of
// its own.
const float kRadii[] = {0.2f, 0.35f, 0.1f};
// All points have y = 0, so the ribbon lies flat and "one unit below" serves as its inside.
const glm::vec3 kFlat[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 3}};

// Nearest point of a polyline: the reference "inside" for tube surfaces.
glm::vec3 NearestOnCurve(const glm::vec3& p) {
    glm::vec3 best = kCurve[0];
    for (std::size_t i = 0; i + 1 < std::size(kCurve); ++i) {
        const glm::vec3 a = kCurve[i], ab = kCurve[i + 1] - a;
        // Projects p onto the segment's line, then clamps to the ends, so a point beyond the last
        // end gives t = 1. Neighbouring points of kCurve must differ, or the division is by zero.
        const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec3 q = a + ab * t;
        if (glm::length(p - q) < glm::length(p - best)) best = q;
    }
    return best;
}

struct Case {
    std::string name;
    // A function rather than a finished mesh, so the shape is built inside the running test and
    // not while the table is registered.
    std::function<Mesh()> make;
    // Where "inside" is for a surface point; null when outwardness does not apply.
    std::function<glm::vec3(const glm::vec3&)> inside;
    glm::vec3 expectedSize;  // negative components are not checked
};

std::vector<Case> Cases() {
    // Serves the shapes centred on the origin: from there, every outward normal points away.
    const auto origin = [](const glm::vec3&) { return glm::vec3(0.0f); };
    return {
        {"Box",
         [] {
             return Primitives::Box({1, 2, 3});
         },
         origin,
         {1, 2, 3}},
        {"RoundedBox",
         [] {
             return Primitives::RoundedBox({2, 1, 1}, 0.3f, 4);
         },
         origin,
         {2, 1, 1}},
        {"RoundedBoxRadiusTooBig",
         [] {
             // The radius far exceeds the half extent of 0.5, yet the size must still come out as
             // 1 on each axis.
             return Primitives::RoundedBox({1, 1, 1}, 5.0f, 3);
         },
         origin,
         {1, 1, 1}},
        {"UvSphere", [] { return Primitives::UvSphere(0.5f, 24, 16); }, origin, {1, 1, 1}},
        {"UvSphereBelowMinimumSegments",
         [] { return Primitives::UvSphere(1.0f, 1, 1); },
         origin,
         {-1, 2, -1}},
        {"IcoSphere", [] { return Primitives::IcoSphere(0.5f, 2); }, origin, {-1, -1, -1}},
        {"Capsule", [] { return Primitives::Capsule(0.5f, 2.0f, 16); }, origin, {1, 2, 1}},
        {"CapsuleShorterThanItsCaps",
         [] { return Primitives::Capsule(0.5f, 0.5f, 8); },
         origin,
         {1, 1, 1}},
        {"Cylinder", [] { return Primitives::Cylinder(0.5f, 2.0f, 12); }, origin, {1, 2, 1}},
        {"Cone", [] { return Primitives::Cone(0.5f, 1.0f, 12); }, origin, {1, 1, 1}},
        {"Torus",
         [] { return Primitives::Torus(1.0f, 0.25f, 24, 12); },
         [](const glm::vec3& p) {
             const glm::vec2 flat(p.x, p.z);
             // Finds the nearest point of the unit circle in the xz plane: (1.25, 0, 0) gives (1,
             // 0, 0), so out is (0.25, 0, 0). A point on the axis has no direction to normalise,
             // hence the fallback.
             const glm::vec2 ring = glm::length(flat) > 0 ? glm::normalize(flat) : glm::vec2(1, 0);
             return glm::vec3(ring.x, 0.0f, ring.y);
         },
         {2.5f, 0.5f, 2.5f}},
        {"Plane",
         [] {
             return Primitives::Plane({4, 2}, 3);
         },
         [](const glm::vec3& p) { return p - glm::vec3(0, 1, 0); },
         {4, 0, 2}},
        {"Quad",
         [] {
             // Inside lies one unit towards +z, so out is (0, 0, -1) and the quad must face -z.
             return Primitives::Quad({2, 1});
         },
         [](const glm::vec3& p) { return p + glm::vec3(0, 0, 1); },
         {2, 1, 0}},
        {"Ribbon",
         [] { return Primitives::Ribbon(kFlat, 0.5f); },
         [](const glm::vec3& p) { return p - glm::vec3(0, 1, 0); },
         {-1, 0, -1}},
        {"TubeOpen",
         [] { return Primitives::Tube(kCurve, kRadii, 10, false); },
         NearestOnCurve,
         {-1, -1, -1}},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PrimitivesTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitivesTest, IsAWellFormedOutwardMesh) {
    const Mesh mesh = GetParam().make();
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
    for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.VertexCount());

    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
        const glm::vec2 uv = mesh.uvs[i];
        // Exempts rows by a substring of their name, so renaming a row can change which checks it
        // gets.
        if (GetParam().name.find("Ribbon") == std::string::npos &&
            GetParam().name.find("Tube") == std::string::npos) {
            ASSERT_TRUE(uv.x >= -1e-5f && uv.x <= 1.0f + 1e-5f && uv.y >= -1e-5f &&
                        uv.y <= 1.0f + 1e-5f)
                << "uv " << uv.x << "," << uv.y << " at vertex " << i;
        }
        if (GetParam().inside) {
            const glm::vec3 out = mesh.positions[i] - GetParam().inside(mesh.positions[i]);
            ASSERT_GT(glm::dot(mesh.normals[i], out), -1e-4f) << "inward normal at vertex " << i;
        }
    }
    // Front faces (clockwise in our left-handed frame) must face where the normals point.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]],
                        b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        const glm::vec3 n = mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                            mesh.normals[mesh.indices[t + 2]];
        // The cross product is zero for a triangle without area, so the strict comparison rejects
        // those too. With a = (0,0,0), b = (0,0,1), c = (1,0,0) it is (0,1,0), which agrees with
        // upward normals.
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f)
            << "triangle " << t / 3 << " is wound backwards";
    }
}

TEST_P(PrimitivesTest, BoundsEncloseEveryVertexAndMatchTheSize) {
    const Mesh mesh = GetParam().make();
    const Bounds& b = mesh.GetBounds();
    for (const glm::vec3& p : mesh.positions) ASSERT_TRUE(b.Contains(p, 1e-5f));
    const glm::vec3 expected = GetParam().expectedSize;
    for (int axis = 0; axis < 3; ++axis) {
        // For {-1, 2, -1} only the height is compared, since a coarse ring need not reach the full
        // width.
        if (expected[axis] >= 0.0f) {
            EXPECT_NEAR(b.Size()[axis], expected[axis], 1e-3f) << "axis " << axis;
        }
    }
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitivesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& row) { return row.param.name; });

TEST(Primitives, TubeFollowsPerPointRadiiAndCapsBothEnds) {
    const Mesh tube = Primitives::Tube(kCurve, kRadii, 8, true);
    // Ring vertices sit at their point's radius; the last radius repeats for point 3.
    const float expected[] = {0.2f, 0.35f, 0.1f, 0.1f};
    for (std::size_t p = 0; p < std::size(kCurve); ++p) {
        for (int s = 0; s <= 8; ++s) {
            // Eight sides take nine vertices per ring, and the rings come first in the array:
            // point 2, side 3 is vertex 21.
            const glm::vec3 v = tube.positions[p * 9 + static_cast<std::size_t>(s)];
            ASSERT_NEAR(glm::length(v - kCurve[p]), expected[p], 1e-4f) << "point " << p;
        }
    }
    const Mesh open = Primitives::Tube(kCurve, kRadii, 8, false);
    // Each cap is a fan of one triangle per side, so two caps add 16.
    EXPECT_EQ(tube.TriangleCount(), open.TriangleCount() + 2 * 8);
}

TEST(Primitives, PathsWithFewerThanTwoPointsGiveEmptyMeshes) {
    const glm::vec3 one[] = {{1, 2, 3}};
    EXPECT_EQ(Primitives::Ribbon(one, 1.0f).TriangleCount(), 0u);
    EXPECT_EQ(Primitives::Tube(one, kRadii).TriangleCount(), 0u);
}

}  // namespace
