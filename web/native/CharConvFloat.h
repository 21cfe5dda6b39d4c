#pragma once
// The floating-point overloads of std::to_chars and std::from_chars, which the C++ library of
// Debian's emscripten (3.1.6) does not have yet; the browser build includes this header in
// every C++ file. They follow the standard's contract for the default (general) format:
// to_chars writes the shortest text that reads back as the same value; from_chars takes no
// leading space or '+', and reports an out-of-range value without changing the result.
// Remove this file when the toolchain's library provides them (the build then fails on the
// duplicate definitions).

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace zorbit_web {

template <typename T>
T ReadBack(const char* text);
template <>
inline float ReadBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
inline double ReadBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// The fewest significant digits (1 ..) with which "%.*e" reads back as `value`.
template <typename T>
int ShortestDigits(T value) {
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char text[64];
    for (int digits = 1; digits < kMaxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<T>(text) == value) return digits;
    }
    return kMaxDigits;
}

inline std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

// The shortest digits in fixed or scientific form. `general` chooses the form as "%g" does at
// its default precision (scientific below 1e-4 and from 1e6 on); otherwise the shorter form is
// taken, fixed on a tie.
template <typename T>
std::to_chars_result ShortestToChars(char* first, char* last, T value, bool general) {
    constexpr int kGeneralPrecision = 6;
    const double v = static_cast<double>(value);
    char fixed[400];               // the fixed form of the largest double
    if (v != v || v - v != 0.0) {  // NaN and the infinities print alike in every format
        return Copy(first, last, fixed, std::snprintf(fixed, sizeof fixed, "%g", v));
    }
    const int digits = ShortestDigits(value);
    char scientific[64];
    const int scientificLength =
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, v);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    const bool useFixed = general
                              ? exponent >= -4 && exponent < kGeneralPrecision
                              : std::snprintf(nullptr, 0, "%.*f", decimals, v) <= scientificLength;
    if (!useFixed) return Copy(first, last, scientific, scientificLength);
    return Copy(first, last, fixed, std::snprintf(fixed, sizeof fixed, "%.*f", decimals, v));
}

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, last);
    // Hexadecimal is its own format: in the general one "0x1" is the number 0 and then "x1".
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        text.resize(sign + 1);
    }
    char* end = nullptr;
    errno = 0;
    const T parsed = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                                : static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace zorbit_web

// The desktop's library has its own; its tests compare the helpers above with them.
#ifdef __EMSCRIPTEN__
namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
    return zorbit_web::ShortestToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return zorbit_web::ShortestToChars(first, last, value, false);
}
// The game writes only the general format; fixed, scientific and hex write the plain shortest form.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return zorbit_web::ShortestToChars(first, last, value, format == chars_format::general);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return zorbit_web::ShortestToChars(first, last, value, format == chars_format::general);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return zorbit_web::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return zorbit_web::FromChars(first, last, value);
}

}  // namespace std
#endif
