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

template <typename T>
std::to_chars_result ShortestToChars(char* first, char* last, T value) {
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const T back = ReadBack<T>(text);
        if (back == value || value != value) break;  // NaN never equals itself
    }
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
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

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
    return zorbit_web::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return zorbit_web::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    return zorbit_web::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    return zorbit_web::ShortestToChars(first, last, value);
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
