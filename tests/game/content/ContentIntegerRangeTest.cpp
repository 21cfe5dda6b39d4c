#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using ContentTesting::OverlayFiles;
using nlohmann::json;

// An integer field with a lower bound above zero, set to a non-negative value under that bound.
struct BelowMinimumCase {
    const char* name;
    std::string file;
    json::json_pointer field;
    int value;
};

void PrintTo(const BelowMinimumCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentIntegerBelowMinimumTest : public ::testing::TestWithParam<BelowMinimumCase> {};

// A value under an integer field's minimum is one "out of range" line at that field's path,
// whether it is negative or not.
TEST_P(ContentIntegerBelowMinimumTest, IsReportedOutOfRangeAtItsPath) {
    const BelowMinimumCase& c = GetParam();
    OverlayFiles files;
    json value = files.Shipped(c.file);
    ASSERT_TRUE(value.contains(c.field)) << c.field.to_string();
    value[c.field] = c.value;
    files.Replace(c.file, value.dump(2));

    const std::vector<Zorbit::ContentProblem> problems = Zorbit::ValidateContent(files);
    ASSERT_EQ(problems.size(), 1u)
        << "content accepted " << c.field.to_string() << " = " << c.value;
    EXPECT_EQ(problems[0].Path, c.field.to_string()) << problems[0].ToString();
    EXPECT_NE(problems[0].What.find("out of range"), std::string::npos) << problems[0].ToString();
}

const BelowMinimumCase kBelowMinimum[] = {
    {"NoHeadInARow", "config/PursueServiceConfig.json", json::json_pointer("/HeadInRow"), 0},
    {"NoArenaPointInARow", "levels/level01.json", json::json_pointer("/arena/pointsInRow"), 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentIntegerBelowMinimumTest, ::testing::ValuesIn(kBelowMinimum),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
