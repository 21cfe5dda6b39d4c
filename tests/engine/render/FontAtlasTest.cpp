// The font's atlas: every glyph has a place of its own size in it, whether the bake fits the
// shorter atlas (the default height) or needs the square one (a larger bake height).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"

using namespace Engine;

namespace {

TEST(FontAtlas, EveryGlyphHasAPlaceOfItsOwnSizeAtEveryBakeHeight) {
    const std::string path = Font::FindDefaultPath();
    ASSERT_FALSE(path.empty()) << "fonts-dejavu-core is needed";
    for (const float bakeHeight : {64.0f, 120.0f}) {
        const std::unique_ptr<Font> font = Font::Load(path, bakeHeight);
        ASSERT_NE(font, nullptr);
        const Texture& atlas = *font->AtlasTexture();
        const glm::vec2 texels(atlas.Width(), atlas.Height());
        std::vector<glm::vec4> places;  // u0, v0, u1, v1 of the glyphs seen so far
        for (char32_t c = U'!'; c < 256; ++c) {
            if (c >= 127 && c < 161) continue;  // control codes and the no-break space
            const Font::Glyph& g = font->GetGlyph(c);
            const std::string what = "glyph " + std::to_string(static_cast<int>(c)) + " at " +
                                     std::to_string(static_cast<int>(bakeHeight)) + " px";
            ASSERT_GT(g.advance, 0.0f) << what;
            ASSERT_GT(g.size.x * g.size.y, 0.0f) << what;
            EXPECT_GE(g.uv.x, 0.0f) << what;
            EXPECT_GE(g.uv.y, 0.0f) << what;
            EXPECT_LE(g.uv.z, 1.0f) << what;
            EXPECT_LE(g.uv.w, 1.0f) << what;
            // The place in texels is the glyph's baked size, across and down.
            EXPECT_NEAR((g.uv.z - g.uv.x) * texels.x, g.size.x, 0.01f) << what;
            EXPECT_NEAR((g.uv.w - g.uv.y) * texels.y, g.size.y, 0.01f) << what;
            for (const glm::vec4& other : places) {
                const bool apart = g.uv.z <= other.x || other.z <= g.uv.x || g.uv.w <= other.y ||
                                   other.w <= g.uv.y;
                ASSERT_TRUE(apart) << what << " overlaps another glyph";
            }
            places.push_back(g.uv);
        }
    }
}

}  // namespace
