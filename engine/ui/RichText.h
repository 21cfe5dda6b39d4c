#pragma once
// RichText: splits a text into runs of plain text and inline sprites.
//
// A sprite tag is exactly "<sprite=N/>" or "<sprite=N>" with N a non-negative decimal index
// (spaces allowed around N). Anything else that looks like a tag ("<sprite=x/>", "<sprite=/>",
// an unclosed "<sprite=3", "<b>") stays in the text as written. Adjacent text is merged into one
// run; "\n" stays inside text runs (layout breaks lines there).

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;      // Text runs
    int spriteIndex = -1;  // Sprite runs

    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace Engine
