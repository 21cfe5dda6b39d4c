/*
 * Checks the mesh that a text label builds from a real font: its quads, its placement around the
 * anchor, and when it is rebuilt. Labels are made in the render fixture's scene, changed through
 * their setters, and then read through their mesh, size and material. The mesh's version number
 * serves to detect a rebuild.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

// Real glyphs from the font the game ships with (fonts-dejavu-core).
class TextMeshTest : public RenderScene {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the scene has to be prepared by an explicit
        // call before labels are placed in it.
        RenderScene::SetUp();
        const std::string path = Font::FindDefaultPath();
        ASSERT_FALSE(path.empty()) << "no DejaVu Sans font installed";
        font = std::shared_ptr<const Font>(Font::Load(path));
        ASSERT_NE(font, nullptr);
    }
    TextMesh& MakeLabel(const std::string& text) {
        auto& label = Place("Label", {}).AddComponent<TextMesh>();
        label.SetFont(font);
        label.SetText(text);
        return label;
    }
    std::shared_ptr<const Font> font;
};

TEST_F(TextMeshTest, OneTexturedQuadPerVisibleGlyphScaledToTheFontSize) {
    TextMesh& label = MakeLabel("AB C");
    label.SetFontSize(2.0f);
    const Mesh& mesh = label.GetMesh();
    // Each visible glyph takes four vertices and two triangles: 3 * 4 = 12 vertices and 3 * 6 = 18
    // indices.
    EXPECT_EQ(mesh.VertexCount(), 12u) << "three glyphs, the space draws nothing";
    EXPECT_EQ(mesh.indices.size(), 18u);
    const float height = label.Size().y;
    EXPECT_GT(height, 1.5f);
    EXPECT_LT(height, 3.0f) << "one line of a 2-unit font";
    EXPECT_EQ(label.CurrentMaterial().GetTexture("_BaseMap"), font->AtlasTexture());
    EXPECT_TRUE(label.CurrentMaterial().IsTransparent());
}

TEST_F(TextMeshTest, TheAnchorPointSitsAtTheOrigin) {
    struct Row {
        TextAnchor anchor;
        // With y up, an UpperLeft anchor puts that corner at the origin, so the centre lies half a
        // width to the right and half a height down: (0.5, -0.5).
        glm::vec2 expectedCentre;  // in units of the block size
    } rows[] = {
        {TextAnchor::MiddleCenter, {0.0f, 0.0f}},
        {TextAnchor::UpperLeft, {0.5f, -0.5f}},
        {TextAnchor::LowerRight, {-0.5f, 0.5f}},
    };
    for (const Row& row : rows) {
        TextMesh& label = MakeLabel("Hello\nWorld");
        label.SetAnchor(row.anchor);
        const glm::vec2 size = label.Size();
        const Bounds b = label.GetMesh().GetBounds();
        // Glyph boxes sit inside the line boxes, so allow a fraction of a line.
        EXPECT_NEAR(b.Center().x, row.expectedCentre.x * size.x, 0.08f * size.x);
        EXPECT_NEAR(b.Center().y, row.expectedCentre.y * size.y, 0.15f * size.y);
    }
}

TEST_F(TextMeshTest, RebuildsOnlyWhenTheLayoutChanges) {
    TextMesh& label = MakeLabel("42");
    // Setting the same text or another colour must leave this number alone, while a new text must
    // raise it.
    const std::uint64_t built = label.GetMesh().Version();
    label.SetText("42");
    label.SetColor({1, 0, 0, 1});
    EXPECT_EQ(label.GetMesh().Version(), built) << "same text; colour lives in the material";
    EXPECT_EQ(label.CurrentMaterial().GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
    label.SetText("43");
    EXPECT_GT(label.GetMesh().Version(), built);
    // Without a font the label must still return a mesh, just one with no indices.
    label.SetFont(nullptr);
    EXPECT_TRUE(label.GetMesh().indices.empty()) << "no font, nothing to draw";
}

}  // namespace
