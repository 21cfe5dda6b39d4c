/*
 * Evaluates keyframe curves at chosen times and compares the results with values worked out by
 * hand, then checks the shape helpers, key insertion and the JSON form. HandCurve supplies a curve
 * that mixes smooth spans with a step and returns a fresh copy per call. It serves both the
 * evaluation test and the JSON round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/math/AnimationCurve.h"

using namespace Engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Spans, with values worked out by hand from the Hermite basis:
//   [0,2]: 0 -> 1, out 2, in -1     smooth
//   [2,3]: 1 -> 3, in infinite      step: holds 1 until t = 3
//   [3,4]: 3 -> 5, out 4, in 0      smooth
AnimationCurve HandCurve() {
    // Fields are time, value, in tangent and out tangent. The keys are deliberately out of time
    // order, so the spans above hold only if the constructor sorts them.
    return AnimationCurve({{3, 3, kInf, 4}, {0, 0, 0, 2}, {4, 5, 0, 0}, {2, 1, -1, 0}});
}

struct EvalCase {
    const char* name;
    float time, expected;
};

TEST(AnimationCurve, EvaluatesHermiteSpansStepsAndClampsAtTheEnds) {
    const AnimationCurve curve = HandCurve();
    // Tangents are slopes per unit of time, so they are scaled by the span's length before the
    // basis is applied. At time 1 the first span is half done and 2 long: 0.5 from the out
    // tangent, 0.5 from the end value and 0.25 from the in tangent make 1.25.
    const EvalCase cases[] = {
        {"before the first key", -1, 0},
        {"on the first key", 0, 0},
        {"quarter of span 1", 0.5f, 0.8125f},  // 0.140625*2*2 + 0.15625*1 + 0.046875*2*1
        {"middle of span 1", 1, 1.25f},        // 0.125*2*2 + 0.5*1 + 0.125*2*1
        {"on an inner key", 2, 1},
        {"inside a step", 2.5f, 1},
        {"just before the step's end", 2.999f, 1},
        {"on the step's end", 3, 3},
        {"middle of span 3", 3.5f, 4.5f},  // 0.5*3 + 0.125*1*4 + 0.5*5
        {"on the last key", 4, 5},
        {"after the last key", 100, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, EmptyIsZeroAndASingleKeyIsItsValueEverywhere) {
    const AnimationCurve empty;
    const AnimationCurve single({{1, 7, 3, -3}});
    for (const float t : {-10.0f, 0.0f, 1.0f, 10.0f}) {
        EXPECT_EQ(empty.Evaluate(t), 0) << t;
        EXPECT_EQ(single.Evaluate(t), 7) << t;
    }
    // NaN compares false against any bound, so range checks alone cannot choose an end, yet a lone
    // key still answers with its value.
    EXPECT_EQ(single.Evaluate(std::nanf("")), 7);
}

TEST(AnimationCurve, HelpersBuildTheirShapes) {
    // Arguments are start time, start value, end time and end value. The slope is (6 - 2) / (3 -
    // 1) = 2, so time 1.5 gives 2 + 0.5 * 2 = 3.
    const AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const EvalCase cases[] = {
        {"linear middle", 2, 4},
        {"linear quarter", 1.5f, 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(linear.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3s^2 - 2s^3, flat at both ends
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(AnimationCurve::Constant(0, 5, 2).Evaluate(3), 2, 1e-6f);
    // Equal times leave no span to take a slope over, so the curve collapses to one key.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 6).Keys().size(), 1u);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // The return value is the index where the key landed: time 1 goes between 0 and 2, then time
    // -1 goes to the front and moves the start time.
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({-1, 5, 0, 0}), 0);
    EXPECT_NEAR(curve.Evaluate(1), 10, 1e-6f);
    EXPECT_EQ(curve.StartTime(), -1);
    EXPECT_EQ(curve.EndTime(), 2);
}

TEST(AnimationCurve, JsonRoundTripsIncludingInfiniteTangents) {
    const nlohmann::json j = HandCurve();
    // Index 2 is the key at time 3, which HandCurve lists first, so the keys are written in sorted
    // order.
    EXPECT_EQ(j["keys"][2]["inTangent"], "Infinity");  // plain JSON has no infinity
    const AnimationCurve back = nlohmann::json::parse(j.dump()).get<AnimationCurve>();
    for (const float t : {0.5f, 1.0f, 2.5f, 3.5f}) {
        EXPECT_NEAR(back.Evaluate(t), HandCurve().Evaluate(t), 1e-6f) << t;
    }
}

TEST(AnimationCurve, JsonDefaultsTangentsAndNamesTheBadKey) {
    const auto parsed = nlohmann::json::parse(R"({"keys":[{"time":0,"value":1},
                                                         {"time":1,"value":3}]})")
                            .get<AnimationCurve>();
    EXPECT_NEAR(parsed.Evaluate(0.5f), 2, 1e-6f);  // flat tangents: symmetric ease

    // Each row pairs a bad document with text the error message must contain, so whoever edits the
    // data can find the faulty key.
    const char* bad[][2] = {
        {R"({"keys":[{"time":0,"value":1},{"time":1}]})", "keys[1].value"},
        {R"({"keys":[{"time":"soon","value":1}]})", "keys[0].time"},
        {R"({"keys":[{"time":0,"value":1,"outTangent":true}]})", "keys[0].outTangent"},
        {R"({"keys":{}})", "keys"},
        {R"([1,2])", "object"},
    };
    for (const auto& [text, fragment] : bad) {
        try {
            (void)nlohmann::json::parse(text).get<AnimationCurve>();
            // Reached when parsing accepts the text. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
