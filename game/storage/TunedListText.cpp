/*
 * Cuts tuned texts into items and reads items as integers, without exceptions for bad input.
 * Callers split first and then parse each piece.
 */
#include "game/storage/TunedListText.h"

#include <charconv>
#include <limits>

namespace Zorbit::TunedListText {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The items are views into the caller's text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t end = text.find(separator);
        // Without a further separator end is npos, and substr then takes the whole rest.
        std::string_view item = text.substr(0, end);
        if (!item.empty()) items.push_back(item);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return items;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would accept a minus of its own, so a digit is required here; otherwise "+-5"
    // would pass.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Digits are read as a magnitude in 64 bits, so INT_MIN (whose magnitude is no int) parses.
    long long magnitude = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    // Both checks are needed: "7.0" reads 7 but stops at the dot, and a number too long for 64
    // bits sets error.
    if (error != std::errc() || stop != end) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace Zorbit::TunedListText
