/*
 * Pins down the text format of the level-to-head map and the caching around it. ParseText turns
 * one text into a map or a problem, and the first test feeds it a table of texts; Parse, on a
 * parser object, adds the memory of the last text and the warning, which the second test counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/storage/LevelHeadMapParser.h"

namespace {

using Zorbit::LevelHeadMapParser;
using Map = LevelHeadMapParser::Map;

// One bad pair empties the whole map, even if others are good: "3:13,6" gives nothing. A part of
// spaces is not empty, so "3: " fails as a number, while "3:" fails for want of a second part.
TEST(LevelHeadMapParser, Grammar) {
    struct Case {
        const char* text;
        Map heads;
        bool parses;
    };
    const std::vector<Case> cases = {
        {"3:13,6:11,9:15,12:10,15:16,18:14,21:12",
         {{3, 13}, {6, 11}, {9, 15}, {12, 10}, {15, 16}, {18, 14}, {21, 12}},
         true},
        {"3:13,,6:11,", {{3, 13}, {6, 11}}, true},
        {"", {}, true},
        {"3::13", {{3, 13}}, true},  // empty parts are dropped
        {":3:13:", {{3, 13}}, true},
        {"3:13:99", {{3, 13}}, true},  // parts after the second are ignored...
        {"3:13:x:", {{3, 13}}, true},  // ...unread
        {" 3 : 13 ,-1:+2", {{3, 13}, {-1, 2}}, true},
        {"6:11,3:13", {{3, 13}, {6, 11}}, true},
        {"3:13,6:13", {{3, 13}, {6, 13}}, true},  // a head may be given for two levels
        {"3:13,3:14", {}, false},                 // a level named twice empties the map
        {"3:13,03:13", {}, false},                // the same level, however written
        {"3", {}, false},                         // a pair without its second part
        {"3:", {}, false},
        {"3:13,6", {}, false},
        {"x:13", {}, false},
        {"3:y,6:11", {}, false},
        {"3:1.5", {}, false},
        {"3: ", {}, false},
        {"3;13", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const LevelHeadMapParser::Result result = LevelHeadMapParser::ParseText(c.text);
        EXPECT_EQ(result.heads, c.heads);
        EXPECT_EQ(result.problem.empty(), c.parses) << result.problem;
    }
}

TEST(LevelHeadMapParser, ParsesAgainOnlyWhenTheTextChangesAndWarnsOncePerBadText) {
    Engine::LogCapture log;
    LevelHeadMapParser parser("S_RV_LEVELS_HEADS");
    EXPECT_EQ(parser.Parse("3:13"), (Map{{3, 13}}));
    EXPECT_EQ(parser.Parse("3:13"), (Map{{3, 13}}));
    EXPECT_EQ(parser.ParseCount(), 1);

    // The failed result is remembered like a good one, so the repeat is neither parsed nor warned
    // about again.
    EXPECT_TRUE(parser.Parse("3:13,3:14").empty());
    EXPECT_TRUE(parser.Parse("3:13,3:14").empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "S_RV_LEVELS_HEADS \"3:13,3:14\""), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "level 3 is named twice"), 1);

    EXPECT_EQ(parser.Parse("3:13,6:11"), (Map{{3, 13}, {6, 11}}));
    // Five calls, three different texts in turn, three parses.
    EXPECT_EQ(parser.ParseCount(), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
