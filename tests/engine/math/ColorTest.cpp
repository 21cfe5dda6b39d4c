/*
 * Checks colour conversions between hex text, packed integers, HSV and float RGBA, plus
 * interpolation. Results are compared channel by channel within a small tolerance, because 8-bit
 * steps and float arithmetic seldom land on exact values. The fallback test also captures the log,
 * since bad text must be reported as well as replaced.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/math/Color.h"

using namespace Engine;

namespace {

void ExpectNear(const glm::vec4& a, const glm::vec4& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

TEST(Color, ParsesHexTextWithOrWithoutAlpha) {
    struct Case {
        const char* text;
        std::optional<glm::vec4> expected;
    };
    // Six digits give an opaque colour and eight carry alpha last, so 80 becomes 128 / 255. Other
    // lengths, non-hex digits and empty text yield no colour.
    const Case cases[] = {
        {"#FF0000", Color::Red},
        {"00ff00", Color::Green},
        {"#0000FF80", glm::vec4(0, 0, 1, 128 / 255.0f)},
        {"#336699", glm::vec4(0x33, 0x66, 0x99, 255) / 255.0f},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Color::TryParseHex(c.text);
        // ASSERT rather than EXPECT, because the next line reads the expected value, which exists
        // only if both sides agree.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) ExpectNear(*parsed, *c.expected);
    }
}

TEST(Color, BadHexTextWarnsOnceAndFallsBack) {
    LogCapture log;
    ExpectNear(Color::FromHex("nope", Color::Black), Color::Black);
    EXPECT_EQ(log.Count(LogLevel::Warning, "nope"), 1);
    ExpectNear(Color::FromHex("#FFFFFF00"), Color::WithAlpha(Color::White, 0));
    // The total is still 1, so parsing the valid text in between logged no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Color, NumericHexAndTextRoundTrip) {
    ExpectNear(Color::FromHex(0xFF8000u), {1, 128 / 255.0f, 0, 1});
    ExpectNear(Color::FromHexRGBA(0x00000000u), Color::Clear);
    EXPECT_EQ(Color::ToHex(*Color::TryParseHex("#a1B2c3D4")), "#A1B2C3D4");
    // 2 and -1 clamp to FF and 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Color::ToHex({2, -1, 0.5f, 1}), "#FF0080FF");  // clamped, rounded
}

TEST(Color, LerpClampsT) {
    ExpectNear(Color::Lerp(Color::Black, Color::White, 0.25f), {0.25f, 0.25f, 0.25f, 1});
    ExpectNear(Color::Lerp(Color::Black, Color::White, 3), Color::White);
    // With t = -1 the result runs past the start by the full difference, and channels below zero
    // are kept.
    ExpectNear(Color::LerpUnclamped(Color::Clear, Color::White, -1), {-1, -1, -1, -1});
}

TEST(Color, HsvConvertsBothWays) {
    struct Case {
        glm::vec3 hsv;
        glm::vec4 rgb;
    };
    // Hue is a fraction of a full turn, so 1/3 is green. In the fifth row the weakest channel is
    // 0.8 * (1 - 0.5) = 0.4. Grey and black have no hue of their own, and the way back must report
    // 0 for it.
    const Case cases[] = {
        {{0, 1, 1}, Color::Red},
        {{1 / 3.0f, 1, 1}, Color::Green},
        {{2 / 3.0f, 1, 1}, Color::Blue},
        {{1 / 6.0f, 1, 1}, {1, 1, 0, 1}},
        {{5 / 6.0f, 0.5f, 0.8f}, {0.8f, 0.4f, 0.8f, 1}},
        {{0, 0, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {{0, 0, 0}, Color::Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hsv.x << "," << c.hsv.y << "," << c.hsv.z);
        ExpectNear(Color::HSVToRGB(c.hsv.x, c.hsv.y, c.hsv.z), c.rgb);
        const glm::vec3 back = Color::RGBToHSV(c.rgb);
        EXPECT_NEAR(back.x, c.hsv.x, 1e-4f);
        EXPECT_NEAR(back.y, c.hsv.y, 1e-4f);
        EXPECT_NEAR(back.z, c.hsv.z, 1e-4f);
    }
    // Hue wraps by whole turns: 1.25 and -0.75 both land on 0.25.
    ExpectNear(Color::HSVToRGB(1.25f, 1, 1), Color::HSVToRGB(0.25f, 1, 1));
    ExpectNear(Color::HSVToRGB(-0.75f, 1, 1), Color::HSVToRGB(0.25f, 1, 1));
}

}  // namespace
