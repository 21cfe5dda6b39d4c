// FontTextMeasurer: widths from the real font (fonts-dejavu-core), headless.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Font.h"
#include "engine/render/FontTextMeasurer.h"

using namespace Engine;

namespace {

class FontTextMeasurerTest : public testing::Test {
protected:
    void SetUp() override {
        font = Font::Load(Font::FindDefaultPath());
        ASSERT_NE(font, nullptr) << "fonts-dejavu-core is needed";
        measurer = std::make_unique<FontTextMeasurer>(*font);
    }
    std::unique_ptr<Font> font;
    // Declared after font and therefore destroyed before it, since the measurer is built from a
    // reference to that font.
    std::unique_ptr<FontTextMeasurer> measurer;
};

TEST_F(FontTextMeasurerTest, Utf8DecodesToTheFontsGlyphsAndBrokenBytesMeasureAsQuestionMarks) {
    struct Case {
        const char* name;
        const char* text;
        // Null means the width is checked against the glyph metric for U+00E9 instead, so it only
        // suits the first row.
        const char* sameWidthAs;
    };
    // The lead byte and the A are separate literals because a hex escape swallows the hex digits
    // after it, and A is one. That row also shows that only the broken byte is replaced: the
    // letter after it is still measured.
    const Case cases[] = {
        {"Latin-1 letter is one glyph, not two", "\xc3\xa9", nullptr},
        {"stray continuation byte", "\x80", "?"},
        {"truncated two-byte sequence", "\xc3", "?"},
        {"lead byte followed by ASCII",
         "\xc3"
         "A",
         "?A"},
        {"outside the atlas (euro sign)", "\xe2\x82\xac", "?"},
    };
    for (const Case& c : cases) {
        const float width = measurer->Advance(c.text, 40.0f);
        if (c.sameWidthAs) {
            EXPECT_FLOAT_EQ(width, measurer->Advance(c.sameWidthAs, 40.0f)) << c.name;
        } else {
            // The two bytes c3 a9 decode to (0x03 << 6) | 0x29 = 0xE9. Glyph advances are measured
            // at the bake height, so 40 / BakeHeight() brings them to size 40.
            const float e = font->GetGlyph(0xE9).advance * 40.0f / font->BakeHeight();
            EXPECT_FLOAT_EQ(width, e) << c.name;
        }
    }
}

TEST_F(FontTextMeasurerTest, WidthsScaleWithTheFontSizeAndIncludeKerning) {
    EXPECT_NEAR(measurer->Advance("Zorbit", 60.0f), 2.0f * measurer->Advance("Zorbit", 30.0f),
                1e-3f);
    EXPECT_NEAR(measurer->LineHeight(60.0f), 2.0f * measurer->LineHeight(30.0f), 1e-3f);
    // "AV" is kerned tighter than its letters apart in this face.
    EXPECT_LT(measurer->Advance("AV", 40.0f),
              measurer->Advance("A", 40.0f) + measurer->Advance("V", 40.0f) - 0.5f);
}

}  // namespace
