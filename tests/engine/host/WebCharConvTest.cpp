// The browser build's floating-point to_chars/from_chars (web/native/CharConvFloat.h) against
// the desktop library's own: the same text for the same value, the same value for the same text.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "web/native/CharConvFloat.h"

namespace {

// The two overloads choose the notation differently. Plain takes the shorter text, so 100000
// becomes 1e+05, while general goes by the size of the exponent and keeps 100000. to_chars writes
// no terminating null, so the string is built up to the returned pointer.
template <typename T>
std::string Standard(T value, bool general) {
    char text[400];
    const auto result =
        general ? std::to_chars(text, text + sizeof text, value, std::chars_format::general)
                : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Checks the error code here because a failed conversion leaves no meaningful text to compare. The
// check is not fatal, so the comparison in ExpectSameText still runs and shows the difference.
template <typename T>
std::string Ours(T value, bool general) {
    char text[400];
    const auto result = zorbit_web::ShortestToChars(text, text + sizeof text, value, general);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

template <typename T>
void ExpectSameText(T value) {
    for (const bool general : {false, true}) {
        SCOPED_TRACE(general ? "general" : "plain");
        EXPECT_EQ(Ours(value, general), Standard(value, general));
    }
}

// The same error, stop and value from both, starting from the same stand-in value.
template <typename T>
void ExpectSameReading(const char* text) {
    // The terminating null is left out of the range, as from_chars works on a pointer pair. For an
    // empty text both ends are equal.
    const char* end = text + std::char_traits<char>::length(text);
    // On a failed parse such as "abc" the standard function leaves its output alone. Starting both
    // from the same unlikely number shows whether the other one also does so, instead of writing a
    // 0.
    T standard = T(-123);
    T ours = T(-123);
    const auto s = std::from_chars(text, end, standard);
    const auto o = zorbit_web::FromChars(text, end, ours);
    EXPECT_EQ(o.ec, s.ec);
    EXPECT_EQ(o.ptr - text, s.ptr - text);
    EXPECT_EQ(ours, standard);
}

TEST(WebCharConv, ToCharsWritesWhatTheStandardLibraryWrites) {
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // The values sit around the points where the notation changes: in general form 123456 is still
    // written in full, while 1234567 turns into 1.234567e+06. The zeros are compared as text, so a
    // lost minus sign shows, which a comparison of values would miss.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            1.5f,
                            -2.25f,
                            7.0f,
                            100000.0f,
                            123456.0f,
                            1234567.0f,
                            0.0001f,
                            0.00012345f,
                            1e-5f,
                            3.0e-7f,
                            16777216.0f,
                            kFloatMax,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            1.0f / 3.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const float f : floats) {
        SCOPED_TRACE(f);
        ExpectSameText(f);
    }
    // 123456789012345678 lies above 2^53 and cannot be stored exactly; the nearest double is
    // 123456789012345680. The smallest denormal and the largest finite value cover both ends of
    // the exponent range.
    const double doubles[] = {0.1,
                              1e21,
                              1e22,
                              123456789012345678.0,
                              5e-324,
                              1.0 / 3.0,
                              std::numeric_limits<double>::max(),
                              2.5e-5,
                              100.0};
    for (const double d : doubles) {
        SCOPED_TRACE(d);
        ExpectSameText(d);
    }
}

// 1.25 needs four characters and the buffer has three. As with the standard function, the error
// comes with a pointer to the end of the buffer, so the content must not be used as a result.
TEST(WebCharConv, ToCharsReportsABufferTooSmall) {
    char text[3];
    const auto result = zorbit_web::ShortestToChars(text, text + sizeof text, 1.25f, false);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

TEST(WebCharConv, FromCharsReadsWhatTheStandardLibraryReads) {
    // from_chars skips no leading space and takes no plus sign, and it stops at the first
    // character that does not fit: "1.5e" is read as 1.5 and "0x1A" as 0. Both types are tried
    // because the range differs: 1e-50 is too small for a float but ordinary for a double.
    const char* const texts[] = {"1.5",  "-2",       "1e3",     "0.1",   "1e-50",  "3.4e38",
                                 " 1",   "+1",       "",        "-",     "abc",    "0x1A",
                                 "-0x1", "1.5e",     "2.5junk", "1e999", "-1e999", "inf",
                                 "-INF", "infinity", "7.",      ".5"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectSameReading<float>(text);
        ExpectSameReading<double>(text);
    }
    // NaN is tested apart from the table because it is unequal to itself: ExpectSameReading would
    // fail on it even with both readings right.
    float nan = 0.0f;
    const char text[] = "nan";
    EXPECT_EQ(zorbit_web::FromChars(text, text + 3, nan).ec, std::errc());
    EXPECT_TRUE(std::isnan(nan));
}

}  // namespace
