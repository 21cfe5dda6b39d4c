/*
 * Scans text once from left to right, collecting plain characters and cutting a new run wherever a
 * valid sprite tag starts. The tag reader reports how many characters it consumed, with 0 meaning
 * the text is not a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <limits>

namespace Engine {

namespace {

constexpr std::string_view kOpen = "<sprite=";

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Reads a sprite tag at the start of `s`; returns its length or 0 when it is not one.
std::size_t ReadSpriteTag(std::string_view s, int& index) {
    if (!s.starts_with(kOpen)) return 0;
    std::size_t i = kOpen.size();
    while (i < s.size() && IsSpace(s[i])) ++i;
    const std::size_t digitsStart = i;
    long long value = 0;
    // std::isdigit is undefined for negative char values, which UTF-8 bytes can be, hence the
    // cast.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        value = value * 10 + (s[i] - '0');
        // Checked after each digit, so the long long cannot overflow however long the number is.
        if (value > std::numeric_limits<int>::max()) return 0;
        ++i;
    }
    if (i == digitsStart) return 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (s.substr(i).starts_with("/>")) {
        i += 2;
    } else if (s.substr(i).starts_with(">")) {
        i += 1;
    } else {
        return 0;
    }
    index = static_cast<int>(value);
    return i;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::string pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({TextRun::Kind::Text, std::move(pending), -1});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        int index = -1;
        if (text[i] == '<') {
            if (const std::size_t length = ReadSpriteTag(text.substr(i), index)) {
                flush();
                runs.push_back({TextRun::Kind::Sprite, {}, index});
                i += length;
                continue;
            }
        }
        // A failed tag gives up only its '<', and scanning resumes right behind it: "<<sprite=3>"
        // yields the text "<" and then sprite 3.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace Engine
