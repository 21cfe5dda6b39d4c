/*
 * Checks the random generator in two ways: exact repeats for equal seeds, and statistical bounds
 * on ranges and shapes. The seeds are fixed, so a given implementation draws the same numbers on
 * each run and the bounds can't fail by chance from run to run. Integer ranges leave out their
 * upper bound, while float ranges may reach it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

using namespace Engine;

namespace {

TEST(Random, SameSeedSameSequenceAndInstancesAreIndependent) {
    Random a(1234), b(1234), c(1235);
    std::vector<std::uint32_t> first, second;
    int sameAsNeighbourSeed = 0;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextUInt());
        second.push_back(b.NextUInt());
        sameAsNeighbourSeed += first.back() == c.NextUInt() ? 1 : 0;
    }
    EXPECT_EQ(first, second);
    // Two different streams may still agree now and then by chance, so up to two matches in 100
    // draws are accepted.
    EXPECT_LT(sameAsNeighbourSeed, 3);

    // The default generator: InitState restarts it, and instances do not disturb it.
    Random::InitState(77);
    const float v1 = Random::Value();
    const int r1 = Random::Range(0, 1000);
    Random::InitState(77);
    // Same seed as the default generator, and drawn from in between: if the two shared state, the
    // values below would be shifted by one draw.
    Random other(77);
    (void)other.NextUInt();
    EXPECT_EQ(Random::Value(), v1);
    EXPECT_EQ(Random::Range(0, 1000), r1);
}

TEST(Random, IntRangeStaysInsideAndCoversEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    const Case cases[] = {{0, 1},
                          {0, 2},
                          {-3, 3},
                          {10, 17},
                          {-2147483647 - 1, -2147483647 + 5},
                          {2147483647 - 4, 2147483647}};
    Random rng(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.maxExclusive);
        // The rows near the limits of int are narrow (6 and 4 values), so this subtraction can't
        // overflow.
        const int span = c.maxExclusive - c.min;
        std::vector<int> hits(static_cast<std::size_t>(span), 0);
        for (int i = 0; i < 400 * span; ++i) {
            const int v = rng.NextRange(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            ++hits[static_cast<std::size_t>(v - c.min)];
        }
        // The spread around 400 is below 20 hits per value, so 250 is more than seven standard
        // deviations away and points to real bias.
        for (int h : hits) EXPECT_GT(h, 250);  // roughly uniform: ~400 each expected
    }
    // A full-width span (needs 64-bit arithmetic inside).
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, which doesn't fit in an int.
        const int v = rng.NextRange(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
    }
    // An empty or reversed integer range returns its lower argument rather than failing.
    EXPECT_EQ(rng.NextRange(5, 5), 5);
    EXPECT_EQ(rng.NextRange(5, 2), 5);
}

TEST(Random, FloatDrawsStayInsideTheirShapes) {
    Random rng(42);
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = rng.NextValue();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = rng.NextRange(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        // Unlike the integer form, a reversed float range still draws between its two ends.
        const float reversed = rng.NextRange(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
        ASSERT_LE(glm::length(rng.NextInsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(rng.NextInsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(rng.NextOnUnitSphere()), 1.0f, 1e-5f);
    }
    // The mean of 20000 uniform draws strays by about 0.002, so 0.01 leaves room for about five
    // standard deviations.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_EQ(rng.NextRange(2.0f, 2.0f), 2.0f);

    // Inside the circle, points fill it rather than hug the centre or one quadrant.
    std::array<int, 4> quadrants{};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        const glm::vec2 p = rng.NextInsideUnitCircle();
        // x adds 1 and y adds 2, giving an index from 0 to 3: the point (-0.2, 0.3) lands in 2.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        outerRing += glm::length(p) > 0.7071f ? 1 : 0;  // half the area lies outside r = 1/sqrt2
    }
    for (int q : quadrants) EXPECT_NEAR(q, 1000, 150);
    // Picking the radius uniformly would crowd the centre and put only about 1170 of the 4000
    // points in the outer ring.
    EXPECT_NEAR(outerRing, 2000, 200);
}

}  // namespace
