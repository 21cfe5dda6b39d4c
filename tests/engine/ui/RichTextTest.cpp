/*
 * Checks that ParseRichText splits a string into literal text runs and sprite runs. Each table row
 * pairs an input with the complete run list, so order, merging and indices are all compared at
 * once. A tag that does not parse stays in the output as literal text and is not dropped.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace Engine;

namespace {

// Text runs carry the index -1, which must match for the list comparison to succeed.
TextRun T(std::string text) {
    return {TextRun::Kind::Text, std::move(text), -1};
}
// A sprite run has empty text; the tag's own characters are not kept.
TextRun S(int index) {
    return {TextRun::Kind::Sprite, {}, index};
}

struct ParseCase {
    const char* name;
    std::string input;
    // Neighbouring literal pieces are expected as one run: a rejected tag joins the text on both
    // sides, as in "x<sprite=a/>y".
    std::vector<TextRun> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoTextAndSpriteRuns) {
    EXPECT_EQ(ParseRichText(GetParam().input), GetParam().expected);
}

// The last argument turns each row's name into the test name suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    testing::Values(
        ParseCase{"Empty", "", {}}, ParseCase{"PlainText", "Level 3", {T("Level 3")}},
        ParseCase{"SpriteBetweenText", "Get 50<sprite=2/> now", {T("Get 50"), S(2), T(" now")}},
        ParseCase{"SpriteOnly", "<sprite=0/>", {S(0)}},
        ParseCase{"AdjacentSprites", "<sprite=1/><sprite=12/>", {S(1), S(12)}},
        ParseCase{"WithoutSlash", "a<sprite=4>b", {T("a"), S(4), T("b")}},
        ParseCase{"SpacesAroundIndex", "<sprite= 7 />", {S(7)}},
        ParseCase{"NotANumberKeptAsText", "x<sprite=a/>y", {T("x<sprite=a/>y")}},
        ParseCase{"MissingIndexKeptAsText", "<sprite=/>", {T("<sprite=/>")}},
        ParseCase{"NegativeKeptAsText", "<sprite=-1/>", {T("<sprite=-1/>")}},
        ParseCase{"UnclosedKeptAsText", "10 <sprite=3", {T("10 <sprite=3")}},
        ParseCase{"OverflowKeptAsText", "<sprite=99999999999/>", {T("<sprite=99999999999/>")}},
        ParseCase{"OtherTagsKeptAsText", "<b>bold</b>", {T("<b>bold</b>")}},
        ParseCase{
            "MalformedThenValid", "<sprite=x/><sprite=5/>!", {T("<sprite=x/>"), S(5), T("!")}},
        ParseCase{"NewlineStaysInText", "a\n<sprite=1/>", {T("a\n"), S(1)}}),
    [](const testing::TestParamInfo<ParseCase>& p) { return std::string(p.param.name); });

}  // namespace
