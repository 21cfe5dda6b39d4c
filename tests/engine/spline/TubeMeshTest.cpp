/*
 * A tube is swept along a bending path and the generated mesh is checked vertex by vertex against
 * the path itself. The tests depend on the vertex layout: all rings in path order, then the start
 * cap, then the end cap, each cap beginning with its centre. The fixture supplies the path and
 * settings, and tests adjust the settings, caps or sizes before calling Generate. Other tests
 * cover reuse of an existing mesh's buffers, interpolation of size keys and a path too short to
 * carry a tube.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/spline/TubeMesh.h"

using namespace Engine;

namespace {

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float c = glm::dot(a, b) / (glm::length(a) * glm::length(b));
    // Rounding can push the cosine of nearly parallel vectors just past 1, where acos returns NaN,
    // so it is clamped first. Neither vector may have zero length.
    return std::acos(Mathf::Clamp(c, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// A hose-like path that bends in all three axes: a climbing helix turn, then a kink,
// where frames built from a fixed up vector would spin about the tangent.
class TubeOnCurve : public testing::Test {
protected:
    TubeOnCurve() {
        std::vector<glm::vec3> points;
        // Thirteen points at 30 degree steps make one full turn of radius 3 that climbs 9.6 units.
        for (int i = 0; i <= 12; ++i) {
            const float a = static_cast<float>(i) * 30 * Mathf::Deg2Rad;
            points.push_back({3 * std::cos(a), 0.8f * static_cast<float>(i), 3 * std::sin(a)});
        }
        points.push_back({0, 14, 6});
        points.push_back({-2, 16, 3});
        path.SetPoints(points);
        settings.sides = 10;
        settings.rings = 60;
        settings.baseRadius = 0.5f;
    }

    // A ring stores one vertex more than it has sides, 11 for 10 sides here, so vertex (ring,
    // side) is at ring * RingSize() + side.
    int RingSize() const { return settings.sides + 1; }
    float RingPercent(int ring) const {
        // The first and last rings lie on the path's ends, so 60 rings leave 59 gaps: ring 0 is at
        // 0 and ring 59 at 1.
        return static_cast<float>(ring) / static_cast<float>(settings.rings - 1);
    }

    SplinePath path;
    TubeMesh::Settings settings;
};

TEST_F(TubeOnCurve, BuildsRingsOfSidesWithValidIndices) {
    for (const bool caps : {false, true}) {
        SCOPED_TRACE(caps);
        settings.caps = caps;
        const MeshData mesh = TubeMesh::Generate(path, settings);
        const std::size_t ringVertices = static_cast<std::size_t>(60 * 11);
        // The totals are 660 vertices without caps and 682 with them.
        const std::size_t capVertices = caps ? 2 * 11 : 0;  // centre + 10 rim, twice
        EXPECT_EQ(mesh.positions.size(), ringVertices + capVertices);
        EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
        // Each of the 59 gaps has 10 quads of two triangles, 3540 indices. Two caps of 10
        // triangles add 60.
        EXPECT_EQ(mesh.indices.size(), static_cast<std::size_t>(59 * 10 * 6 + (caps ? 60 : 0)));
        EXPECT_EQ(static_cast<int>(mesh.positions.size()), TubeMesh::VertexCount(settings));
        EXPECT_EQ(static_cast<int>(mesh.indices.size()), TubeMesh::IndexCount(settings));
        for (const std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    }
}

TEST_F(TubeOnCurve, RingsSitOnThePathWithTheRadiusOfTheSizeKeys) {
    settings.sizeKeys = {{0, 1}, {0.5f, 3}, {1, 0.5f}};
    // Sizes on the path multiply the radius as well, so they are set to 1 to leave only the keys
    // at work.
    path.SetSizes(std::vector<float>(path.Points().size(), 1.0f));
    const MeshData mesh = TubeMesh::Generate(path, settings);
    for (int ring = 0; ring < settings.rings; ++ring) {
        const float percent = RingPercent(ring);
        const glm::vec3 centre = path.Evaluate(percent);
        const glm::vec3 tangent = path.EvaluateTangent(percent);
        // The keys written out as two straight lines, times the base radius: at 0.25 the radius is
        // 0.5 * 2 = 1, and at 1 it is 0.5 * 0.5 = 0.25.
        const float expected =
            0.5f * (percent <= 0.5f ? 1 + 4 * percent : 3 - 5 * (percent - 0.5f));
        for (int side = 0; side < RingSize(); ++side) {
            const std::size_t v = static_cast<std::size_t>(ring * RingSize() + side);
            const glm::vec3 offset = mesh.positions[v] - centre;
            ASSERT_NEAR(glm::length(offset), expected, 1e-4f) << ring << "/" << side;
            ASSERT_NEAR(glm::dot(offset, tangent), 0, 1e-4f) << "ring not across the path";
            // Normals point straight out from the ring's centre, even where the radius changes
            // along the path.
            ASSERT_NEAR(glm::dot(glm::normalize(offset), mesh.normals[v]), 1, 1e-5f);
        }
    }
}

TEST_F(TubeOnCurve, PerPointSizesOfThePathScaleTheRadiusToo) {
    std::vector<float> sizes(path.Points().size(), 2.0f);
    path.SetSizes(sizes);
    const MeshData mesh = TubeMesh::Generate(path, settings);
    EXPECT_NEAR(glm::length(mesh.positions[0] - path.Evaluate(0)), 0.5f * 2.0f, 1e-4f);
}

// Parallel transport turns each ring's frame only as much as the tangent turns between the
// rings, so a side's normal cannot swing further than the tangent does.
TEST_F(TubeOnCurve, FramesDoNotTwistAboutThePath) {
    const MeshData mesh = TubeMesh::Generate(path, settings);
    for (int ring = 0; ring + 1 < settings.rings; ++ring) {
        const float turn = AngleBetween(path.EvaluateTangent(RingPercent(ring)),
                                        path.EvaluateTangent(RingPercent(ring + 1)));
        for (int side = 0; side < settings.sides; ++side) {
            const std::size_t a = static_cast<std::size_t>(ring * RingSize() + side);
            const std::size_t b = a + static_cast<std::size_t>(RingSize());
            // The extra 0.05 degrees absorbs rounding, which matters where the tangent hardly
            // turns.
            ASSERT_LE(AngleBetween(mesh.normals[a], mesh.normals[b]), turn + 0.05f)
                << "ring " << ring << " side " << side;
        }
    }
}

TEST_F(TubeOnCurve, TrianglesFaceOutwardsAndCapsFaceAway) {
    settings.caps = true;
    const MeshData mesh = TubeMesh::Generate(path, settings);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // The cross product takes its direction from the index order, so a positive dot product
        // means the winding agrees with the normals. The comparison is strict, so a triangle
        // without area fails too.
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                          mesh.positions[c] - mesh.positions[a]);
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3;
    }
    // The caps' centre vertices: 60 * 11 = 660 for the start and 671 for the end. The start cap
    // looks back against the tangent, the end cap along it.
    const std::size_t startCap = static_cast<std::size_t>(settings.rings * RingSize());
    const std::size_t endCap = startCap + static_cast<std::size_t>(settings.sides + 1);
    EXPECT_NEAR(glm::dot(mesh.normals[startCap], path.EvaluateTangent(0)), -1, 1e-5f);
    EXPECT_NEAR(glm::dot(mesh.normals[endCap], path.EvaluateTangent(1)), 1, 1e-5f);
}

TEST_F(TubeOnCurve, RegeneratingWithTheSameShapeKeepsTheBuffers) {
    MeshData mesh = TubeMesh::Generate(path, settings);
    const auto* positions = mesh.positions.data();
    const auto* indices = mesh.indices.data();
    const auto capacities =
        std::vector<std::size_t>{mesh.positions.capacity(), mesh.normals.capacity(),
                                 mesh.uvs.capacity(), mesh.indices.capacity()};
    const glm::vec3 before = mesh.positions[5];

    std::vector<glm::vec3> moved = path.Points();
    for (auto& p : moved) p += glm::vec3(1, 0, 0);
    path.AssignPoints(moved);
    // This overload writes into the mesh it is given. With unchanged sides, rings and caps the
    // sizes are the same, so no buffer needs to grow.
    TubeMesh::Generate(path, settings, mesh);

    EXPECT_EQ(mesh.positions.data(), positions);
    EXPECT_EQ(mesh.indices.data(), indices);
    EXPECT_EQ((std::vector<std::size_t>{mesh.positions.capacity(), mesh.normals.capacity(),
                                        mesh.uvs.capacity(), mesh.indices.capacity()}),
              capacities);
    EXPECT_NEAR(mesh.positions[5].x, before.x + 1, 1e-4f);
}

TEST(TubeMesh, SizeKeysInterpolateAndHoldTheEnds) {
    const std::vector<TubeMesh::SizeKey> keys = {{0.2f, 2}, {0.6f, 4}};
    // Percent 0.4 is halfway between the keys, giving 3. Outside the keys the nearest one holds,
    // and with no keys at all the size is 1.
    const struct {
        float percent, expected;
    } cases[] = {{0, 2}, {0.2f, 2}, {0.4f, 3}, {0.6f, 4}, {1, 4}};
    for (const auto& c : cases) {
        EXPECT_NEAR(TubeMesh::SizeAt(keys, c.percent), c.expected, 1e-5f) << c.percent;
    }
    EXPECT_EQ(TubeMesh::SizeAt({}, 0.5f), 1);
}

TEST(TubeMesh, APathWithoutLengthGivesAnEmptyMesh) {
    MeshData mesh = TubeMesh::Generate(SplinePath({{0, 0, 0}, {0, 0, 1}}), {});
    ASSERT_FALSE(mesh.positions.empty());
    // The mesh is filled beforehand so that this call has something to clear; old geometry must
    // not survive when the new path has no length.
    TubeMesh::Generate(SplinePath({{1, 1, 1}}), {}, mesh);
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
