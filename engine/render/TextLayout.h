#pragma once
// TextLayout: turns a UTF-8 string into UI quads inside a pixel rectangle.
//
// - "\n" breaks a line; with `wrap`, words that would cross the right edge move to the
//   next line (a single word wider than the rectangle stays on its own line).
// - "<sprite=N/>" (or "<sprite=N>") places sprite N of the atlas as a square of the
//   font size on the baseline, advancing like a wide glyph; without an atlas, or with a
//   malformed tag, the tag text is laid out as it is.
// - Lines are aligned horizontally within the rectangle and the block vertically.
// - Sprites keep their own colours unless `tintSprites`.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiQuad.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool tintSprites = false;
};

struct TextLayoutResult {
    std::vector<UiQuad> quads;
    glm::vec2 size{0.0f};  // extent of the laid-out block in pixels
    int lineCount = 0;
};

TextLayoutResult LayoutText(const Font& font, const SpriteAtlas* sprites, std::string_view text,
                            const TextStyle& style, const glm::vec2& rectMin,
                            const glm::vec2& rectMax);

}  // namespace Engine
