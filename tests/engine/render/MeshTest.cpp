/*
 * Exercises the Mesh operations that other code builds on: blending shapes, tracking edits,
 * copying, appending and recalculating normals. Meshes come from Primitives, and QuadWithShape
 * adds one valid and one malformed blend shape to a quad. The vertex arrays are public, so a
 * caller that writes to them must call MarkChanged afterwards for the version and the bounds to
 * follow.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Primitives.h"

using namespace Engine;

namespace {

// A unit quad with one shape that lifts the right edge and tilts its normals.
Mesh QuadWithShape() {
    Mesh m = Primitives::Quad({1, 1});
    BlendShape lift{"Lift", {}, {}};
    for (const glm::vec3& p : m.positions) {
        lift.positionDeltas.push_back(p.x > 0 ? glm::vec3(0, 0, -1) : glm::vec3(0));
        lift.normalDeltas.push_back(glm::vec3(1, 0, 0));
    }
    m.blendShapes.push_back(lift);
    // One delta for a mesh with several vertices. The shape keeps its place in the list, so lookup
    // by name still returns index 1.
    m.blendShapes.push_back({"Broken", {glm::vec3(5)}, {}});  // wrong length: ignored
    return m;
}

TEST(Mesh, BlendShapeWeightsScaleDeltasAndRenormaliseNormals) {
    const Mesh m = QuadWithShape();
    struct Row {
        float weight;
        float expectedZ;
    };
    for (const Row row : {Row{0.0f, 0.0f}, Row{0.5f, -0.5f}, Row{1.0f, -1.0f}, Row{-1.0f, 1.0f}}) {
        std::vector<glm::vec3> positions, normals;
        // The full weight in the second place belongs to the malformed shape, whose delta of 5
        // would show at once if it were applied. The third weight has no shape at all.
        const float weights[] = {row.weight, 1.0f, 7.0f};  // extra weights are ignored
        m.ApplyBlendShapes(weights, positions, normals);
        ASSERT_EQ(positions.size(), m.positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const float z = m.positions[i].x > 0 ? row.expectedZ : 0.0f;
            EXPECT_NEAR(positions[i].z, z, 1e-6f) << "weight " << row.weight;
            EXPECT_NEAR(glm::length(normals[i]), 1.0f, 1e-5f);
            // The quad faces -z and the shape adds the weight along x, giving (w, 0, -1) before
            // normalising. At weight 1 that is about (0.707, 0, -0.707).
            const glm::vec3 expectedNormal = glm::normalize(glm::vec3(row.weight, 0, -1));
            EXPECT_NEAR(glm::distance(normals[i], expectedNormal), 0.0f, 1e-5f)
                << "weight " << row.weight;
        }
    }
}

TEST(Mesh, BlendShapeIndexFindsShapesByName) {
    const Mesh m = QuadWithShape();
    EXPECT_EQ(m.BlendShapeIndex("Broken"), 1);
    EXPECT_EQ(m.BlendShapeIndex("Missing"), -1);
}

TEST(Mesh, EditsChangeTheVersionAndRefreshBounds) {
    Mesh m = Primitives::Box({1, 1, 1});
    EXPECT_NEAR(m.GetBounds().Size().x, 1.0f, 1e-6f);
    const auto version = m.Version();
    // The bounds were already read above, so a box remembered from then would still report a width
    // of 1 after this scaling.
    for (glm::vec3& p : m.positions) p *= 4.0f;
    m.MarkChanged();
    EXPECT_NE(m.Version(), version);
    EXPECT_NEAR(m.GetBounds().Size().x, 4.0f, 1e-6f);
}

TEST(Mesh, CopiesAreDistinctForGpuCaches) {
    const Mesh a = Primitives::Box();
    const Mesh b = a;
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(a.positions, b.positions);
}

TEST(Mesh, AppendTransformsPositionsNormalsAndOffsetsIndices) {
    Mesh a = Primitives::Quad();
    const Mesh b = Primitives::Quad();
    const std::size_t before = a.VertexCount();
    // Turned 180 degrees about y and moved: normals must follow the rotation.
    const glm::mat4 t = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)) *
                        glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0));
    a.Append(b, t);
    ASSERT_EQ(a.VertexCount(), before * 2);
    for (std::size_t i = before; i < a.VertexCount(); ++i) {
        // The half turn negates x before the translation adds 5. It likewise turns the normal from
        // -z to +z.
        EXPECT_NEAR(a.positions[i].x, 5.0f - b.positions[i - before].x, 1e-5f);
        EXPECT_NEAR(a.normals[i].z, 1.0f, 1e-5f);
    }
    // Both quads have equally many indices, so b's count is also where the appended ones start in
    // a. They must point past the vertices a already had.
    for (std::size_t k = b.indices.size(); k < a.indices.size(); ++k)
        EXPECT_GE(a.indices[k], before);
}

TEST(Mesh, RecalculatedNormalsOfABoxFaceOutwards) {
    Mesh m = Primitives::Box();
    const std::vector<glm::vec3> original = m.normals;
    m.RecalculateNormals();
    for (std::size_t i = 0; i < m.normals.size(); ++i) {
        EXPECT_NEAR(glm::distance(m.normals[i], original[i]), 0.0f, 1e-5f) << "vertex " << i;
    }
}

}  // namespace
