/*
 * Pins down the ribbon mesh that LineRenderer builds from its points: its size, width, colours,
 * facing, bounds and when it is rebuilt. The tests place a line in the fixture's scene, set it up,
 * and mostly call BuildMesh with a viewer position. BuildMesh returns a reference to a mesh the
 * line keeps, so a reference taken once also shows later rebuilds, and Version tells whether one
 * took place. Point i owns vertices 2i and 2i + 1, which the index arithmetic in the tests relies
 * on.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class LineRendererTest : public RenderScene {
protected:
    LineRenderer& MakeLine(std::span<const glm::vec3> points) {
        auto& line = Place("Line", {}).AddComponent<LineRenderer>();
        line.SetPositions(points);
        return line;
    }
    const glm::vec3 eye{0, 10, 0};  // looking down on lines in the xz plane
};

TEST_F(LineRendererTest, RibbonHasTwoVerticesPerPointAndTwoTrianglesPerSegment) {
    struct Row {
        // From two points up, n points give 2n vertices and 6(n - 1) indices, so 5 points give 10
        // and 24. Fewer than two points have no segment and must give an empty mesh.
        int points;
        std::size_t vertices, indices;
    } rows[] = {{0, 0, 0}, {1, 0, 0}, {2, 4, 6}, {5, 10, 24}};
    for (const Row& row : rows) {
        std::vector<glm::vec3> points;
        for (int i = 0; i < row.points; ++i) points.emplace_back(static_cast<float>(i), 0, 0);
        const Mesh& mesh = MakeLine(points).BuildMesh(eye);
        EXPECT_EQ(mesh.VertexCount(), row.vertices) << row.points << " points";
        EXPECT_EQ(mesh.indices.size(), row.indices) << row.points << " points";
    }
}

TEST_F(LineRendererTest, WidthRunsFromStartToEndAcrossTheLineFacingTheViewer) {
    // The uneven spacing tells arc length from point index: by index the middle point would be
    // half way and 0.2 wide, not 0.1.
    const glm::vec3 points[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    LineRenderer& line = MakeLine(points);
    line.SetWidth(0.4f, 0.0f);
    const Mesh& mesh = line.BuildMesh(eye);
    // Width by arc length: 0.4 at 0, 0.1 at 3/4 of the way, 0 at the end.
    EXPECT_NEAR(glm::distance(mesh.positions[0], mesh.positions[1]), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(mesh.positions[2], mesh.positions[3]), 0.1f, 1e-5f);
    EXPECT_NEAR(glm::distance(mesh.positions[4], mesh.positions[5]), 0.0f, 1e-5f);
    // Spread across the line in the plane seen from above (z), centred on the points.
    EXPECT_NEAR(std::abs(mesh.positions[0].z - mesh.positions[1].z), 0.4f, 1e-5f);
    EXPECT_EQ((mesh.positions[0] + mesh.positions[1]) * 0.5f, points[0]);
    // Every triangle's front (clockwise from the front, as Mesh says) faces the viewer.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]];
        const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
        // With the winding used here the cross product points out of the triangle's front, so a
        // positive dot product with the direction to the eye means the front is turned to the
        // viewer.
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-8f) continue;  // the zero-width end
        EXPECT_GT(glm::dot(n, eye - a), 0.0f) << "triangle " << t / 3;
    }

    // The curve runs from 1 to 3 and is multiplied by 0.5, so the ends are 0.5 and 1.5 wide. It
    // replaces the start and end widths set above.
    line.SetWidthCurve(AnimationCurve::Linear(0, 1, 1, 3), 0.5f);
    const Mesh& curved = line.BuildMesh(eye);
    EXPECT_NEAR(glm::distance(curved.positions[0], curved.positions[1]), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::distance(curved.positions[4], curved.positions[5]), 1.5f, 1e-5f);
}

TEST_F(LineRendererTest, ColoursBlendByArcLength) {
    // The middle point lies 1 along a line of length 4, so it takes a quarter of the end colour:
    // red 0.75, blue 0.25, and alpha 0.75 on its way from 1 to 0. Quarters are exact in binary,
    // which allows the comparison without a tolerance.
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    LineRenderer& line = MakeLine(points);
    line.SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    const Mesh& mesh = line.BuildMesh(eye);
    EXPECT_EQ(mesh.colors[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.colors[2], glm::vec4(0.75f, 0, 0.25f, 0.75f));
    EXPECT_EQ(mesh.colors[5], glm::vec4(0, 0, 1, 0));
}

TEST_F(LineRendererTest, RebuildsOnlyWhenSomethingChangedAndReusesItsArrays) {
    const glm::vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}};
    LineRenderer& line = MakeLine(points);
    const Mesh& mesh = line.BuildMesh(eye);
    const std::uint64_t built = mesh.Version();
    // Kept to detect reallocation: a rebuild with the same number of points must refill the array
    // in place.
    const glm::vec3* storage = mesh.positions.data();
    line.BuildMesh(eye);
    EXPECT_EQ(mesh.Version(), built) << "same inputs, same viewer";

    line.SetPosition(1, {1, 0, 0.5f});
    line.BuildMesh(eye);
    EXPECT_GT(mesh.Version(), built);
    EXPECT_EQ(mesh.positions.data(), storage) << "same point count, no new storage";
    const std::uint64_t moved = mesh.Version();
    line.BuildMesh(eye + glm::vec3(0, 0, 1));
    EXPECT_GT(mesh.Version(), moved) << "the viewer moved: the ribbon turns";
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    const glm::vec3 points[] = {{0, 0, 0}, {0, 0, 2}};
    LineRenderer& line = MakeLine(points);
    line.SetUseWorldSpace(false);
    line.GetTransform().SetPosition({10, 0, 0});
    const glm::mat4 m = line.MeshMatrix();
    EXPECT_EQ(glm::vec3(m * glm::vec4(0, 0, 2, 1)), glm::vec3(10, 0, 2));
    EXPECT_TRUE(line.WorldBounds().Contains({10, 0, 1}));
    EXPECT_FALSE(line.WorldBounds().Contains({0, 0, 1}));
    // The version is copied out as a number before the move, because the next BuildMesh updates
    // the same mesh.
    const std::uint64_t built = line.BuildMesh(eye).Version();
    line.GetTransform().SetPosition({11, 0, 0});
    EXPECT_GT(line.BuildMesh(eye).Version(), built) << "facing depends on the transform";
}

}  // namespace
