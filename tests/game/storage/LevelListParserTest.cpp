/*
 * Checks how a comma-separated text becomes a list of level numbers, and how the parser object
 * around that grammar avoids repeated work. ParseText is pure: a text gives a list and a problem
 * string. Parse and Contains go through one parser object, which remembers the text it read last
 * and counts its parses. The tests read that counter and the captured log to tell a remembered
 * answer from a fresh one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/storage/DVR.h"
#include "game/storage/LevelListParser.h"

namespace {

using Zorbit::LevelListParser;

TEST(LevelListParser, TheBuiltInListMakesSevenFightLevelsAndNoneFrom44On) {
    // With no kit set, the level list comes from the built-in text. The kit is shared by the whole
    // process, so the old one is put back at the end.
    Platform::IPublisherKit* previous = Zorbit::DVR::SetKit(nullptr);
    LevelListParser fights("S_LEVELEND_FIGHT_LEVELS");
    const std::vector<int> expected = {6, 11, 18, 22, 28, 36, 43};
    for (int level = 0; level <= 200; ++level) {
        const bool fight = std::find(expected.begin(), expected.end(), level) != expected.end();
        EXPECT_EQ(fights.Contains(Zorbit::DVR::LEVELEND_FIGHT_LEVELS(), level), fight) << level;
    }
    EXPECT_EQ(fights.ParseCount(), 1);  // one text, read 201 times, parsed once
    Zorbit::DVR::SetKit(previous);
}

TEST(LevelListParser, Grammar) {
    struct Case {
        const char* text;
        std::vector<int> levels;
        bool parses;
    };
    const std::vector<Case> cases = {
        {"6,11,18", {6, 11, 18}, true},
        {"6,,11", {6, 11}, true},  // an empty item between two commas is dropped
        {",6,11,,", {6, 11}, true},
        {"", {}, true},
        {",,,", {}, true},
        {"11,6,11", {11, 6, 11}, true},  // text order, repeats kept
        {" 7 ,+8,-3,\t9\n", {7, 8, -3, 9}, true},
        {"2147483647,-2147483648", {2147483647, -2147483648}, true},
        {"007", {7}, true},
        {"6,x,11", {}, false},  // one bad item empties the whole list
        {"6, ,11", {}, false},  // spaces are an item, and not a number
        {"6;11", {}, false},
        {"6.0", {}, false},
        {"1e3", {}, false},
        {"0x7", {}, false},
        {"7 8", {}, false},
        {"+", {}, false},
        {"--7", {}, false},
        {"2147483648", {}, false},
        {"-2147483649", {}, false},
        {"99999999999999999999", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const LevelListParser::Result result = LevelListParser::ParseText(c.text);
        EXPECT_EQ(result.levels, c.levels);
        // The list alone cannot tell an empty text from a bad one: ",,," and "6,x,11" both give no
        // levels, and only the second sets a problem.
        EXPECT_EQ(result.problem.empty(), c.parses) << result.problem;
    }
}

TEST(LevelListParser, ParsesAgainOnlyWhenTheTextChangesAndWarnsOncePerBadText) {
    Engine::LogCapture log;
    LevelListParser parser("S_LEVELEND_FIGHT_LEVELS");
    EXPECT_EQ(parser.Parse("1,2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(parser.Parse("1,2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(parser.ParseCount(), 1);

    EXPECT_TRUE(parser.Parse("1,two").empty());
    EXPECT_TRUE(parser.Parse("1,two").empty());
    EXPECT_EQ(parser.ParseCount(), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "S_LEVELEND_FIGHT_LEVELS \"1,two\""), 1);

    EXPECT_EQ(parser.Parse("1,2"), (std::vector<int>{1, 2}));  // back to a good text
    EXPECT_TRUE(parser.Parse("").empty());                     // an empty text is a change too
    // The four parses are "1,2", "1,two", "1,2" again and "". Only the latest text is remembered,
    // so going back to an earlier one costs a new parse.
    EXPECT_EQ(parser.ParseCount(), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
