/*
 * Plays jumps, punches, shakes, paths and virtual tweens for their whole length and judges the
 * trail of values they leave. `Position` adds an entry to `history` on every setter call, and a
 * running tween writes once a frame, so index i holds the value after frame i + 1. The tests
 * search that trail for peaks, step lengths and nearest distances. Many play more frames than the
 * tween needs, so the size of the trail also shows that writing stopped on time.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace Engine;

namespace {

// A vec3 property that remembers every value it was given.
struct Position {
    glm::vec3 value{0.0f};
    std::vector<glm::vec3> history;
    // This getter and the setter below capture `this`, so a `Position` must stay in place and
    // alive while a tween uses it.
    TweenGetter<glm::vec3> Get() {
        return [this] { return value; };
    }
    TweenSetter<glm::vec3> Set() {
        return [this](const glm::vec3& v) {
            value = v;
            history.push_back(v);
        };
    }
};

class SpecialTweens : public TweenTesting::TweenFixture {};

TEST_F(SpecialTweens, JumpLandsOnTheTargetWithTheRightPeaks) {
    Position p;
    p.value = {0.0f, 1.0f, 0.0f};
    const glm::vec3 end(4.0f, 1.0f, 2.0f);
    Tweens::Jump(p.Get(), p.Set(), end, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
    Frames(70);
    ASSERT_EQ(p.history.size(), 60u);
    EXPECT_EQ(p.value, end);
    float firstPeak = 0.0f, secondPeak = 0.0f;
    for (std::size_t i = 0; i < p.history.size(); ++i) {
        // Two hops share 60 frames, so indices 0 to 29 belong to the first, with its landing at
        // index 29. Each peak should reach the starting height 1 plus the jump height 2.
        float& peak = i < 30 ? firstPeak : secondPeak;
        peak = std::max(peak, p.history[i].y);
    }
    EXPECT_NEAR(firstPeak, 3.0f, 1e-3f);
    EXPECT_NEAR(secondPeak, 3.0f, 1e-3f);
    EXPECT_LE(std::max(firstPeak, secondPeak), 3.0f + 1e-5f);
    EXPECT_NEAR(p.history[29].y, 1.0f, 1e-4f) << "lands between the hops";
    EXPECT_NEAR(p.history[29].x, 2.0f, 1e-4f) << "ground travel is a straight line";
}

TEST_F(SpecialTweens, JumpIncrementalLoopsJumpOnFromTheLanding) {
    Position p;
    Tweens::Jump(p.Get(), p.Set(), {1.0f, 0.0f, 0.0f}, 1.0f, 1, 0.25f)
        ->SetRelative()
        ->SetLoops(3, LoopType::Incremental);
    // Three loops of 0.25 s take 45 frames. Each one adds the relative step of 1 to x, starting
    // where the last one landed.
    Frames(50);
    EXPECT_NEAR(p.value.x, 3.0f, 1e-5f);
    EXPECT_EQ(p.value.y, 0.0f);
}

struct PunchCase {
    const char* name;
    friend void PrintTo(const PunchCase& c, std::ostream* os) { *os << c.name; }
    float elasticity;
};

class Punch : public TweenTesting::TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(Punch, SwingsAroundTheStartAndReturnsExactlyToIt) {
    Position p;
    p.value = {0.5f, 0.1f, -2.0f};
    const glm::vec3 start = p.value;
    const float elasticity = GetParam().elasticity;
    Tweens::Punch(p.Get(), p.Set(), {0.0f, 2.0f, 0.0f}, 0.5f, 6, elasticity);
    Frames(40);
    // The comparison is exact, so the last write must be the start value itself and not a sum that
    // only comes close to it.
    EXPECT_EQ(p.value, start);
    float lowest = 0.0f, highest = 0.0f;
    for (const glm::vec3& v : p.history) {
        EXPECT_EQ(v.x, start.x);
        EXPECT_EQ(v.z, start.z);
        lowest = std::min(lowest, v.y - start.y);
        highest = std::max(highest, v.y - start.y);
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_LE(highest, 2.0f);
    // Elasticity scales how far the swing may pass the start on the other side: 0.5 allows down to
    // -1 for a punch of 2, and 0 allows nothing beyond rounding.
    EXPECT_GE(lowest, -2.0f * elasticity - 1e-5f);
    if (elasticity > 0.0f) {
        EXPECT_LT(lowest, -0.1f * elasticity) << "swings past the start";
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialTweens, Punch,
                         ::testing::Values(PunchCase{"FullyElastic", 1.0f},
                                           PunchCase{"HalfElastic", 0.5f},
                                           PunchCase{"NeverCrossesStart", 0.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SpecialTweens, ShakeStaysInStrengthFadesAndReturnsExactlyToStart) {
    const glm::vec3 start(3.0f, -1.0f, 7.0f);
    const glm::vec3 strength(1.0f, 0.5f, 0.0f);
    auto run = [&](std::uint32_t seed) {
        Position p;
        p.value = start;
        Tweens::Shake(p.Get(), p.Set(), 1.0f, strength, 20)->SetSeed(seed);
        // 70 frames outlast the one-second shake, so no tween is left writing to the local `p`
        // when it goes out of scope.
        Frames(70);
        EXPECT_EQ(p.value, start);
        return p.history;
    };
    const auto history = run(7);
    ASSERT_EQ(history.size(), 60u);
    float firstQuarter = 0.0f, lastQuarter = 0.0f;
    for (std::size_t i = 0; i < history.size(); ++i) {
        const glm::vec3 offset = history[i] - start;
        EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(offset.y), strength.y + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f) << "an axis with no strength stays put";
        // With 60 frames in all, the first and last 15 are the outer quarters.
        if (i < 15) firstQuarter = std::max(firstQuarter, glm::length(offset));
        if (i >= 45) lastQuarter = std::max(lastQuarter, glm::length(offset));
    }
    // A shake that hardly moved would pass the upper limits above, so a minimum is needed too.
    EXPECT_GT(firstQuarter, 0.3f);
    EXPECT_LT(lastQuarter, firstQuarter * 0.5f) << "fades out";
    EXPECT_EQ(run(7), history) << "the same seed shakes the same way";
    EXPECT_NE(run(8), history);
}

struct PathCase {
    const char* name;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
    PathType type;
};

class Path : public TweenTesting::TweenFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(Path, StartsAtTheCurrentValueAndPassesThroughEveryWaypoint) {
    Position p;
    p.value = {0.0f, 0.0f, 0.0f};
    const std::vector<glm::vec3> waypoints{
        {2.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, {0.0f, 0.0f, 3.0f}};
    glm::quat rotation = Quaternion::Identity;
    Tweens::Path(p.Get(), p.Set(), waypoints, 1.0f, GetParam().type)
        ->SetEase(Ease::Linear)
        ->SetOrientation([&](const glm::quat& q) { rotation = q; });
    Frames(30);
    // Looks along its motion.
    const glm::vec3 motion = glm::normalize(p.history[29] - p.history[28]);
    // Local +Z is the axis that faces along the path. `motion` is the chord of the last step and
    // lags slightly behind the direction at its end, so the match need not be perfect.
    EXPECT_GT(glm::dot(rotation * glm::vec3(0.0f, 0.0f, 1.0f), motion), 0.98f);
    Frames(40);
    ASSERT_EQ(p.history.size(), 60u);
    EXPECT_EQ(p.value, waypoints.back());
    EXPECT_LT(glm::length(p.history.front()), 0.2f) << "starts from where the value was";
    float longestStep = 0.0f;
    for (std::size_t i = 1; i < p.history.size(); ++i) {
        longestStep = std::max(longestStep, glm::length(p.history[i] - p.history[i - 1]));
    }
    for (const glm::vec3& w : waypoints) {
        // Frames rarely fall exactly on a waypoint. If the path goes through it, though, the
        // nearer of the two samples around it is at most about half a step away, which sets the
        // limit below.
        float nearest = std::numeric_limits<float>::max();
        for (const glm::vec3& v : p.history) nearest = std::min(nearest, glm::length(v - w));
        EXPECT_LE(nearest, 0.5f * longestStep + 1e-4f) << w.x << "," << w.y << "," << w.z;
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialTweens, Path,
                         ::testing::Values(PathCase{"CatmullRom", PathType::CatmullRom},
                                           PathCase{"Linear", PathType::Linear}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SpecialTweens, PathMovesAtConstantSpeed) {
    Position p;
    Tweens::Path(p.Get(), p.Set(), {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 4.0f}}, 1.0f,
                 PathType::CatmullRom)
        ->SetEase(Ease::Linear);
    Frames(60);
    float shortest = std::numeric_limits<float>::max(), longest = 0.0f;
    for (std::size_t i = 1; i < p.history.size(); ++i) {
        const float step = glm::length(p.history[i] - p.history[i - 1]);
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    // The two legs are 1 and 4 units long. If each took an equal share of the time, steps on the
    // second would be about four times as long, so the ratio shows that time is spread by
    // distance.
    EXPECT_LT(longest / shortest, 1.1f);
}

TEST_F(SpecialTweens, VirtualTweenHandsOutValuesWithoutAnyObject) {
    std::vector<float> values;
    Tweens::Virtual(2.0f, 4.0f, 0.5f, [&](float v) { values.push_back(v); })->SetEase(Ease::Linear);
    Frames(40);
    ASSERT_EQ(values.size(), 30u);
    // The first value comes after one of 30 frames and has already moved by 2/30; the start value
    // 2 itself is not handed out. Index 14 is frame 15, halfway.
    EXPECT_NEAR(values.front(), 2.0f + 2.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(values[14], 3.0f, 1e-4f);
    EXPECT_EQ(values.back(), 4.0f);
}

}  // namespace
