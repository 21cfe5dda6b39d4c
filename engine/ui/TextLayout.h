#pragma once
// TextLayout: text runs broken into lines and placed in a rect, in the rect's local space.
//
// Contract:
// - Lines break at "\n" and, when a wrap width (> 0) is given, before a word or sprite that
//   would cross it. A word wider than the whole line gets a line of its own and overflows.
//   Spaces where a line wraps are dropped; other spaces count.
// - Each line's runs carry their x (left edge) and width; the line its top y and height. The
//   block of lines is aligned in the rect by the anchor and may overflow it (no clipping).
// - Sprite runs are SpriteAdvance wide and as high as a line; the drawer centres its square
//   sprite on the line.

#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class ITextMeasurer;

struct PlacedRun {
    TextRun run;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float top = 0.0f;
    float height = 0.0f;
};

struct TextLayout {
    float fontSize = 0.0f;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // widest line, total height

    // Lays out `runs`; wrapWidth <= 0 means no wrapping. Lines start at x = 0, top = 0.
    static TextLayout Build(const std::vector<TextRun>& runs, float fontSize,
                            const ITextMeasurer& measurer, float wrapWidth);
    // Moves the lines into `rect` by the anchor.
    void Align(const Rect& rect, TextAnchor anchor);
};

}  // namespace Engine
