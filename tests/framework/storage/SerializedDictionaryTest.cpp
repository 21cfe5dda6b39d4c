/*
 * Checks the JSON form of a map: two lists, keyData and valueData, paired by index. The tests
 * write maps, read them back, and feed in uneven or damaged input. Input that is not of the form
 * gives an empty map and one warning carrying the label passed by the caller, not an exception. A
 * LogCapture placed before the reads collects the log lines for those checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/storage/SerializedDictionary.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Prices = DEZ::SerializedDictionary<int, int>;

TEST(SerializedDictionary, WritesTwoParallelListsWithoutSpaces) {
    Prices one{{13, 2}};
    EXPECT_EQ(one.ToJsonText(), R"({"keyData":[13],"valueData":[2]})");
    EXPECT_EQ(Prices{}.ToJsonText(), R"({"keyData":[],"valueData":[]})");
}

TEST(SerializedDictionary, TextReadsBackAsTheSameMap) {
    // Covers both ends of the int range. The smallest is spelled as a subtraction because the
    // literal 2147483648 does not fit an int.
    Prices prices{{13, 2}, {11, 0}, {-4, 2147483647}, {7, -2147483647 - 1}};
    LogCapture log;
    EXPECT_EQ(Prices::FromJsonText(prices.ToJsonText(), "HEADSUPGRADES"), prices);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SerializedDictionary, ReadingTexts) {
    struct Case {
        const char* name;
        const char* text;
        Prices expected;
        int warnings;
    };
    // Pairing stops at the shorter list without a warning, and pairs are applied in order: keys 5,
    // 6, 5 with values 1, 2, 3 end as 5 = 3 and 6 = 2. One bad element discards the whole map, so
    // [1,null] does not keep the good first pair. 4294967296 is 2 to the power 32 and would wrap
    // to 0 in a 32-bit int, so it must be refused.
    const Case cases[] = {
        {"empty text", "", {}, 0},
        {"equal lengths", R"({"keyData":[1,2],"valueData":[10,20]})", {{1, 10}, {2, 20}}, 0},
        {"keys longer", R"({"keyData":[1,2,3],"valueData":[10]})", {{1, 10}}, 0},
        {"values longer", R"({"keyData":[1],"valueData":[10,20,30]})", {{1, 10}}, 0},
        {"repeated key keeps the later value",
         R"({"keyData":[5,6,5],"valueData":[1,2,3]})",
         {{5, 3}, {6, 2}},
         0},
        {"missing list", R"({"keyData":[1,2]})", {}, 0},
        {"cut short", R"({"keyData":[1,2],"valueData":[1)", {}, 1},
        {"trailing garbage", R"({"keyData":[],"valueData":[]}x)", {}, 1},
        {"whitespace only", "  ", {}, 1},
        {"not an object", "[1,2]", {}, 1},
        {"list not an array", R"({"keyData":3,"valueData":[1]})", {}, 1},
        {"string key", R"({"keyData":["1"],"valueData":[1]})", {}, 1},
        {"fractional value", R"({"keyData":[1],"valueData":[1.5]})", {}, 1},
        {"value out of range", R"({"keyData":[1],"valueData":[4294967296]})", {}, 1},
        {"bad element after good ones", R"({"keyData":[1,2],"valueData":[1,null]})", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the counts start from zero.
        LogCapture log;
        EXPECT_EQ(Prices::FromJsonText(c.text, "REWARDHEADSPRICES"), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning, "REWARDHEADSPRICES"), c.warnings);
        // The total equals the labelled warnings, so nothing else was logged at another level or
        // without the label.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.warnings);
    }
}

TEST(SerializedDictionary, ReadsTheFormInsideAnEnclosingRecord) {
    auto record = nlohmann::json::parse(R"({"D":{"keyData":[13,11],"valueData":[3,1]}})");
    LogCapture log;
    EXPECT_EQ(Prices::FromJson(record["D"], "HEADSUPGRADES"), (Prices{{13, 3}, {11, 1}}));
    EXPECT_EQ(Prices::FromJson(record, "HEADSUPGRADES"), Prices{});  // lists missing: empty
    EXPECT_EQ(Prices::FromJson(nlohmann::json(), "HEADSUPGRADES"), Prices{});
    EXPECT_EQ(log.Count(LogLevel::Warning, "HEADSUPGRADES"), 1);  // null is not of the form
}

enum class Channel { Effects = 1, Screams = 2 };

TEST(SerializedDictionary, EnumerationKeysAreWrittenAsTheirNumbers) {
    using Volumes = DEZ::SerializedDictionary<Channel, float>;
    Volumes volumes{{Channel::Screams, 0.5f}};
    EXPECT_EQ(volumes.ToJsonText(), R"({"keyData":[2],"valueData":[0.5]})");
    LogCapture log;
    EXPECT_EQ(Volumes::FromJsonText(R"({"keyData":[1,2],"valueData":[1,0.25]})", "audio"),
              (Volumes{{Channel::Effects, 1.0f}, {Channel::Screams, 0.25f}}));
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so it is refused and
    // not turned into infinity.
    EXPECT_EQ(Volumes::FromJsonText(R"({"keyData":[1],"valueData":[1e300]})", "audio"), Volumes{});
    EXPECT_EQ(log.Count(LogLevel::Warning, "audio"), 1);
}

TEST(SerializedDictionary, StringValuesRoundTrip) {
    using Names = DEZ::SerializedDictionary<int, std::string>;
    // The quotes must be escaped to survive the text form, and the empty string must come back as
    // a value, not as a missing entry.
    Names names{{1, "a \"quoted\" name"}, {2, ""}};
    EXPECT_EQ(Names::FromJsonText(names.ToJsonText(), "names"), names);
}

}  // namespace
