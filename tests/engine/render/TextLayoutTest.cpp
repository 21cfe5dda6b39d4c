/*
 * Checks how a string becomes positioned quads: sprite tags, wrapping, alignment and scaling,
 * using a real font and a generated sprite atlas. The layout tests go through one helper that lays
 * text out in a rectangle with its origin at the bottom-left, then count or measure the resulting
 * quads. Glyph and sprite quads are told apart by the texture they point to. Font loading and the
 * atlas image are tested separately, without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace Engine;

namespace {

// Real glyphs from the font the game ships with (fonts-dejavu-core).
class TextLayoutTest : public ::testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can dereference
    // the font without checking it again.
    void SetUp() override {
        const std::string path = Font::FindDefaultPath();
        ASSERT_FALSE(path.empty())
            << "no DejaVu Sans font installed (scripts/setup installs fonts-dejavu-core)";
        font = Font::Load(path);
        ASSERT_NE(font, nullptr);
        sprites = SpriteAtlas::Generate(32);
    }
    // The rectangle is 300 high with y pointing up, so its top edge is y = 300.
    TextLayoutResult Layout(std::string_view text, TextStyle style = {}, float width = 400) {
        return LayoutText(*font, sprites.get(), text, style, {0, 0}, {width, 300});
    }
    std::unique_ptr<Font> font;
    std::unique_ptr<SpriteAtlas> sprites;
};

int CountTexture(const TextLayoutResult& r, const Texture* t) {
    int n = 0;
    for (const UiQuad& q : r.quads) n += q.texture == t ? 1 : 0;
    return n;
}

TEST_F(TextLayoutTest, SpriteTagsBecomeSpriteQuadsAndBadTagsStayText) {
    struct Row {
        const char* text;
        int sprites;
        int glyphs;
    };
    // A tag counts with or without the closing slash. An unknown index, a non-number or a missing
    // bracket leaves the whole tag as visible text: "<sprite=999/>" gives 13 glyphs. In the first
    // row the space draws nothing, so only the digits 1 and 0 are counted.
    for (const Row& r :
         {Row{"10 <sprite=0/>", 1, 2}, Row{"<sprite=3>", 1, 0}, Row{"<sprite=999/>", 0, 13},
          Row{"<sprite=x/>", 0, 11}, Row{"<sprite=2", 0, 9}}) {
        const TextLayoutResult out = Layout(r.text);
        EXPECT_EQ(CountTexture(out, sprites->GetTexture().get()), r.sprites) << r.text;
        EXPECT_EQ(CountTexture(out, font->AtlasTexture().get()), r.glyphs) << r.text;
    }
    const TextLayoutResult coin = Layout("<sprite=0/>");
    EXPECT_EQ(coin.quads[0].uv, sprites->Uv(SpriteIcon::Coin));
}

TEST_F(TextLayoutTest, WrapsWordsInsideTheWidthAndHonoursLineBreaks) {
    TextStyle style;
    style.fontSize = 30;
    const TextLayoutResult wrapped = Layout("one two three four five six seven", style, 160);
    EXPECT_GT(wrapped.lineCount, 2);
    // The half unit of slack allows for glyph boxes that reach slightly past their advance width.
    for (const UiQuad& q : wrapped.quads) EXPECT_LE(q.max.x, 160.5f);
    EXPECT_EQ(Layout("a\nb\nc", style).lineCount, 3);
    style.wrap = false;
    EXPECT_EQ(Layout("one two three four five six seven", style, 160).lineCount, 1);
    // A word wider than the box keeps a line of its own rather than vanishing.
    style.wrap = true;
    const TextLayoutResult longWord = Layout("extraordinarily", style, 40);
    EXPECT_EQ(longWord.lineCount, 1);
    // One quad for each of the 15 letters: the word is neither split nor cut off at width 40.
    EXPECT_EQ(longWord.quads.size(), 15u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
    TextStyle style;
    style.fontSize = 40;
    auto extent = [](const TextLayoutResult& r) {
        // Starts as an inverted range, so the first quad replaces both ends.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiQuad& q : r.quads) {
            lo = glm::min(lo, q.min);
            hi = glm::max(hi, q.max);
        }
        return std::pair(lo, hi);
    };
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    auto [lo, hi] = extent(Layout("HELLO", style));
    // The middle of the 400 x 300 rectangle is (200, 150). The tolerances are needed because the
    // ink does not fill its line box evenly, least of all vertically.
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 200.0f, 4.0f);
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, 150.0f, 8.0f);
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Top;
    std::tie(lo, hi) = extent(Layout("HELLO", style));
    EXPECT_NEAR(hi.x, 400.0f, 4.0f);
    EXPECT_LE(hi.y, 300.0f);
    // The ink has to lie within one font size of the top, between 260 and 300.
    EXPECT_GT(hi.y, 300.0f - 40.0f);
}

TEST_F(TextLayoutTest, GlyphsScaleWithTheFontSize) {
    TextStyle small, big;
    small.fontSize = 20;
    big.fontSize = 40;
    const float a = Layout("W", small).size.x, b = Layout("W", big).size.x;
    EXPECT_NEAR(b, 2 * a, 0.5f);
}

TEST(Font, MissingOrInvalidFilesFailWithNull) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    // This file can be read but is not a font, so the failure comes from parsing and not from
    // opening.
    EXPECT_EQ(Font::Load("/proc/self/status"), nullptr);
    EXPECT_EQ(Font::FindDefaultPath("/my/override.ttf"), "/my/override.ttf");
}

TEST(SpriteAtlas, EverySpriteIsDrawnInsideItsOwnCell) {
    const auto atlas = SpriteAtlas::Generate(32);
    const Texture& t = *atlas->GetTexture();
    for (int i = 0; i < atlas->Count(); ++i) {
        const glm::vec4 uv = atlas->Uv(i);
        // Adding 0.5 before the cast rounds to the nearest pixel; a product such as 31.999 would
        // otherwise be cut to 31.
        const int x0 = static_cast<int>(uv.x * t.Width() + 0.5f),
                  x1 = static_cast<int>(uv.z * t.Width() + 0.5f);
        // v is bottom-up, rows are top-down.
        const int y0 = static_cast<int>((1 - uv.w) * t.Height() + 0.5f),
                  y1 = static_cast<int>((1 - uv.y) * t.Height() + 0.5f);
        ASSERT_EQ(x1 - x0, 32);
        ASSERT_EQ(y1 - y0, 32);
        int opaque = 0;
        for (int y = y0; y < y1; ++y) {
            // Pixels are four bytes each with alpha last, hence the offset of 3.
            for (int x = x0; x < x1; ++x)
                opaque += t.Pixels()[static_cast<std::size_t>(y * t.Width() + x) * 4 + 3] > 128;
        }
        // More than 51 of the 1024 pixels must be opaque.
        EXPECT_GT(opaque, 32 * 32 / 20)
            << ToString(static_cast<SpriteIcon>(i)) << " is (nearly) empty";
        EXPECT_LT(opaque, 32 * 32)
            << ToString(static_cast<SpriteIcon>(i)) << " fills its whole cell";
    }
}

}  // namespace
