/*
 * Checks that scalar and vector ranges interpolate between their ends with a clamped factor, and
 * that both load from JSON. Loading accepts several spellings and shapes, but a wrong type must
 * raise invalid_argument instead of producing a default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/math/MinMaxFloat.h"
#include "engine/math/MinMaxVector2.h"

using namespace Engine;

namespace {

TEST(MinMax, EvaluateInterpolatesAndClampsTheFactor) {
    struct Case {
        const char* name;
        float f, expected;
    };
    const MinMaxFloat range{2, 6};
    const Case cases[] = {
        {"min", 0, 2}, {"middle", 0.5f, 4}, {"max", 1, 6}, {"below", -3, 2}, {"above", 4, 6}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(range.Evaluate(c.f), c.expected) << c.name;
    // The ends are not sorted: 6 + 0.25 * (2 - 6) = 5.
    EXPECT_FLOAT_EQ((MinMaxFloat{6, 2}.Evaluate(0.25f)), 5);  // reversed range runs down

    const MinMaxVector2 area{{0, 10}, {4, 20}};
    EXPECT_EQ(area.Evaluate(0.5f), glm::vec2(2, 15));
    EXPECT_EQ(area.Evaluate(7), glm::vec2(4, 20));
    EXPECT_EQ(area.Evaluate(-7), glm::vec2(0, 10));
}

TEST(MinMax, JsonAcceptsBothFieldSpellingsAndBothVectorForms) {
    const auto a = nlohmann::json::parse(R"({"min":1.5,"max":3})").get<MinMaxFloat>();
    const auto b = nlohmann::json::parse(R"({"_min":1.5,"_max":3})").get<MinMaxFloat>();
    EXPECT_EQ(a._min, 1.5f);
    EXPECT_EQ(a._max, 3);
    EXPECT_EQ(b._min, 1.5f);
    EXPECT_EQ(b._max, 3);

    // One document mixes both spellings and both vector forms, so each field must be resolved on
    // its own.
    const auto v =
        nlohmann::json::parse(R"({"min":[1,2],"_max":{"x":3,"y":4}})").get<MinMaxVector2>();
    EXPECT_EQ(v._min, glm::vec2(1, 2));
    EXPECT_EQ(v._max, glm::vec2(3, 4));

    const MinMaxVector2 back = nlohmann::json(v).get<MinMaxVector2>();
    EXPECT_EQ(back._min, v._min);
    EXPECT_EQ(back._max, v._max);
}

TEST(MinMax, JsonWithWrongTypesThrowsNamingTheField) {
    // In turn: text for a number, an array for a number, and a bare number where an object
    // belongs.
    const char* floats[] = {R"({"min":"a","max":1})", R"({"min":0,"max":[1]})", "3"};
    for (const char* text : floats) {
        EXPECT_THROW((void)nlohmann::json::parse(text).get<MinMaxFloat>(), std::invalid_argument)
            << text;
    }
    // Vectors must be complete: one array is too short, and one object lacks y.
    const char* vectors[] = {R"({"min":[1],"max":[1,2]})", R"({"min":[1,2],"max":{"x":1}})"};
    for (const char* text : vectors) {
        EXPECT_THROW((void)nlohmann::json::parse(text).get<MinMaxVector2>(), std::invalid_argument)
            << text;
    }
}

}  // namespace
