/*
 * Checks text layout in two layers: TextLayout::Build on parsed runs, and the Text component that
 * places the result in its rectangle. A measurer with fixed advances makes widths and heights
 * plain multiples of the font size, so expected values can be worked out by hand. The component
 * cases also cover font size fitting and switching rich text off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FixedAdvanceMeasurer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

// Headless measurer at font size 20: 10 per code point, 24 per line, 20 per sprite.
const FixedAdvanceMeasurer kMeasurer;

// Flattens each line to one string, with a sprite shown as its index in brackets, so wrapping can
// be compared at a glance.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (const PlacedRun& r : line.runs) {
            s += r.run.kind == TextRun::Kind::Sprite ? "[" + std::to_string(r.run.spriteIndex) + "]"
                                                     : r.run.text;
        }
        lines.push_back(s);
    }
    return lines;
}

TEST(TextLayoutBuild, WrapsAtWordsKeepsSpritesWholeAndBreaksAtNewlines) {
    const auto runs = ParseRichText("Get 50<sprite=2/> coins now\nthanks");
    // "Get 50" (60) + sprite (20) = 80; " coins" would make 140 > 120: wrap before it.
    const TextLayout layout = TextLayout::Build(runs, 20, kMeasurer, 120);
    // The space at the wrap point is dropped: the second line starts with "coins", and its 9
    // characters give the width of 90 checked below.
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"Get 50[2]", "coins now", "thanks"}));
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].x, 60.0f);  // the sprite follows its text
    EXPECT_FLOAT_EQ(layout.lines[0].width, 80.0f);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 90.0f);
    // The block is as wide as its widest line, 90, and as high as three lines of 24.
    EXPECT_EQ(layout.size, glm::vec2(90.0f, 72.0f));
}

TEST(TextLayoutBuild, OverlongWordsGetTheirOwnLineAndNoWrapKeepsOneLine) {
    const auto runs = ParseRichText("a extraordinarily b");
    // The long word is 150 wide against a limit of 60; it is neither split nor joined with its
    // neighbours.
    EXPECT_EQ(LineTexts(TextLayout::Build(runs, 20, kMeasurer, 60)),
              (std::vector<std::string>{"a", "extraordinarily", "b"}));
    // A maximum width of 0 turns wrapping off, so all 19 characters stay on one line of 190.
    const TextLayout single = TextLayout::Build(runs, 20, kMeasurer, 0);
    EXPECT_EQ(LineTexts(single), (std::vector<std::string>{"a extraordinarily b"}));
    EXPECT_FLOAT_EQ(single.size.x, 190.0f);
    // A newline at the end still opens a second, empty line.
    EXPECT_EQ(LineTexts(TextLayout::Build(ParseRichText("end\n"), 20, kMeasurer, 0)).size(), 2u);
}

class TextFixture : public UITest::UIFixture {};

TEST_F(TextFixture, AlignsTheBlockByTheAnchorInTheRect) {
    Text& text = MakeRect("t", {0, 0}, {200, 100}).GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("abcd");  // 40 wide, one 24-high line; the rect is -100..100 by -50..50
    struct Row {
        TextAnchor anchor;
        float x;
        float top;
    };
    // Coordinates are relative to the rect's centre with y up, and top is the line's upper edge.
    // Centred text starts at -40 / 2 = -20 with its top at 24 / 2 = 12; lower right gives 100 - 40
    // = 60 and -50 + 24 = -26.
    for (const Row& row :
         {Row{TextAnchor::UpperLeft, -100, 50}, Row{TextAnchor::MiddleCenter, -20, 12},
          Row{TextAnchor::LowerRight, 60, -26}}) {
        text.SetAlignment(row.anchor);
        const TextLayout layout = text.Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, row.x) << static_cast<int>(row.anchor);
        EXPECT_FLOAT_EQ(layout.lines[0].top, row.top) << static_cast<int>(row.anchor);
    }
}

TEST_F(TextFixture, BestFitPicksTheLargestSizeThatFits) {
    Text& text = MakeRect("t", {0, 0}, {100, 30}).GetGameObject().AddComponent<Text>();
    text.SetText("abcd");  // 2 * size wide, 1.2 * size high
    text.SetBestFit(true);
    text.SetBestFitRange(10, 60);
    // Height is the limit here, since the width of 100 would allow size 50.
    EXPECT_EQ(text.Layout().fontSize, 25.0f);  // 1.2 * 25 = 30 fits, 26 does not
    text.SetBestFitRange(40, 60);
    // Size 40 needs a height of 48 in a rect of 30, so the text overflows instead of going below
    // the range.
    EXPECT_EQ(text.Layout().fontSize, 40.0f) << "nothing fits: the minimum";
}

TEST_F(TextFixture, RichTextOffKeepsTagsAsText) {
    Text& text = MakeRect("t", {0, 0}, {100, 30}).GetGameObject().AddComponent<Text>();
    text.SetText("1<sprite=0/>");
    // The digit and the sprite tag form separate runs while rich text is on.
    EXPECT_EQ(text.Runs().size(), 2u);
    text.SetRichText(false);
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].text, "1<sprite=0/>");
}

}  // namespace
