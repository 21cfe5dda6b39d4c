/*
 * Turns a string into positioned, textured rectangles in three passes. The text is first split
 * into items, each a code point or a sprite number; the items are then placed on lines with a
 * running pen, breaking at newlines and, if asked, before words that do not fit. Only when every
 * line's width is known are the lines aligned and their quads emitted. Positions within a line
 * start at 0 until that last pass adds the line's left edge.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

struct Item {
    char32_t codepoint = 0;  // 0 for a sprite
    int sprite = -1;
};

// Needs i < s.size() and moves i on by at least one byte, so the caller's loop always ends. A
// stray continuation byte gives '?'; a bad byte inside a sequence also gives '?' but is not
// consumed, so decoding resumes at it. Example: C3 A9 keeps 3 from the first byte, then (3 << 6) |
// 0x29 = 233.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = c & (0x3F >> extra);
    if (extra == 0) return U'?';
    while (extra-- > 0 && i < s.size()) {
        const auto d = static_cast<unsigned char>(s[i]);
        if ((d & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (d & 0x3F);
        ++i;
    }
    return cp;
}

// Parses "<sprite=N/>" or "<sprite=N>" at s[i]; returns the length or 0.
std::size_t ParseSpriteTag(std::string_view s, std::size_t i, int& index) {
    // The returned length counts from i: "<sprite=3/>" gives 11. from_chars also accepts a minus
    // sign, and index may be written even when 0 is returned, so the caller must check both the
    // length and the range.
    constexpr std::string_view open = "<sprite=";
    if (s.substr(i, open.size()) != open) return 0;
    std::size_t j = i + open.size();
    const char* begin = s.data() + j;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(begin, end, index);
    if (ec != std::errc() || ptr == begin) return 0;
    j += static_cast<std::size_t>(ptr - begin);
    if (s.substr(j, 2) == "/>") return j + 2 - i;
    if (s.substr(j, 1) == ">") return j + 1 - i;
    return 0;
}

}  // namespace

TextLayoutResult LayoutText(const Font& font, const SpriteAtlas* sprites, std::string_view text,
                            const TextStyle& style, const glm::vec2& rectMin,
                            const glm::vec2& rectMax) {
    TextLayoutResult result;
    // Font metrics are in baked pixels; k converts them to the wanted size, e.g. 32 / 64 = 0.5.
    const float k = style.fontSize / font.BakeHeight();
    const float lineHeight =
        (font.Ascent() - font.Descent() + font.LineGap()) * k * style.lineSpacing;
    const float maxWidth = rectMax.x - rectMin.x;

    std::vector<Item> items;
    for (std::size_t i = 0; i < text.size();) {
        int index = -1;
        // A tag with a number outside the atlas is not consumed here, so it falls through and is
        // laid out as text.
        if (sprites) {
            if (const std::size_t n = ParseSpriteTag(text, i, index);
                n > 0 && index >= 0 && index < sprites->Count()) {
                items.push_back({0, index});
                i += n;
                continue;
            }
        }
        items.push_back({DecodeUtf8(text, i), -1});
    }

    // Pen movement for one item, including the kerning against a preceding glyph. Pass null for
    // previous at a line start or where the position already contains the kerning.
    auto advanceOf = [&](const Item& item, const Item* previous) {
        if (item.sprite >= 0) return style.fontSize * 1.05f;
        float a = font.GetGlyph(item.codepoint).advance * k;
        if (previous && previous->sprite < 0)
            a += font.Kerning(previous->codepoint, item.codepoint) * k;
        return a;
    };

    // Break into lines: each line is a range of items with pen positions.
    struct Placed {
        Item item;
        float x;
    };
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0.0f);
    float pen = 0.0f;
    // Points into items, which must not grow from here on.
    const Item* previous = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.sprite < 0 && item.codepoint == U'\n') {
            lines.emplace_back();
            widths.push_back(0.0f);
            pen = 0.0f;
            previous = nullptr;
            continue;
        }
        const bool wordStart = item.sprite >= 0 || item.codepoint != U' ';
        // A word starts after a space or a sprite. Requiring pen > 0 keeps an overlong word from
        // wrapping off a line that is still empty.
        if (style.wrap && wordStart &&
            (i == 0 || items[i - 1].sprite >= 0 || items[i - 1].codepoint == U' ') && pen > 0.0f) {
            // Width of the word starting here.
            float word = 0.0f;
            const Item* prev = previous;
            for (std::size_t j = i; j < items.size(); ++j) {
                const Item& w = items[j];
                if (w.sprite < 0 && (w.codepoint == U' ' || w.codepoint == U'\n')) break;
                word += advanceOf(w, prev);
                prev = &w;
                // A sprite closes the word it touches and counts in its width, so an icon directly
                // after letters stays with them.
                if (w.sprite >= 0) break;
            }
            // The half pixel of slack keeps rounding in the summed advances from wrapping a word
            // that just fits.
            if (pen + word > maxWidth + 0.5f) {
                // Trailing spaces do not count towards a line's width.
                while (!lines.back().empty() && lines.back().back().item.sprite < 0 &&
                       lines.back().back().item.codepoint == U' ') {
                    lines.back().pop_back();
                }
                widths.back() = 0.0f;
                for (const Placed& p : lines.back()) {
                    // p.x already includes kerning, hence the null previous. Lines ended by a
                    // newline or by the end of the text do not come through here and keep their
                    // trailing spaces in the width.
                    widths.back() = std::max(widths.back(), p.x + advanceOf(p.item, nullptr));
                }
                lines.emplace_back();
                widths.push_back(0.0f);
                pen = 0.0f;
                previous = nullptr;
            }
        }
        const float a = advanceOf(item, previous);
        // The advance includes the kerning, but the glyph itself must shift too. With pen 20,
        // advance 10 and kerning -1, it is placed at 19 and the pen goes to 29.
        const float kern = (item.sprite < 0 && previous && previous->sprite < 0)
                               ? font.Kerning(previous->codepoint, item.codepoint) * k
                               : 0.0f;
        lines.back().push_back({item, pen + kern});
        pen += a;
        widths.back() = pen;
        previous = &item;
    }

    // Never 0: empty text still counts as one line and has one line's height.
    result.lineCount = static_cast<int>(lines.size());
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float blockWidth = 0.0f;
    for (float w : widths) blockWidth = std::max(blockWidth, w);
    result.size = {blockWidth, blockHeight};

    float top = rectMax.y;
    const float rectHeight = rectMax.y - rectMin.y;
    // y runs up, so top is the block's upper edge. A block of 40 in a rect from 0 to 100 gets top
    // = 100 - 30 = 70 and covers 30 to 70.
    if (style.verticalAlign == TextVerticalAlign::Middle)
        top = rectMax.y - (rectHeight - blockHeight) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = rectMin.y + blockHeight;

    const float ascent = font.Ascent() * k;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float x0 = rectMin.x;
        if (style.align == TextAlign::Center) x0 = rectMin.x + (maxWidth - widths[l]) * 0.5f;
        if (style.align == TextAlign::Right) x0 = rectMax.x - widths[l];
        const float baseline = top - ascent - lineHeight * static_cast<float>(l);
        for (const Placed& p : lines[l]) {
            UiQuad q;
            if (p.item.sprite >= 0) {
                const float s = style.fontSize;
                // Sit the sprite slightly below the baseline, as capitals with a descender do.
                const float bottom = baseline + font.Descent() * k * 0.6f;
                // The 0.025 margin on each side makes up the 1.05 advance.
                q.min = {x0 + p.x + s * 0.025f, bottom};
                q.max = q.min + glm::vec2(s);
                q.uv = sprites->Uv(p.item.sprite);
                q.texture = sprites->GetTexture().get();
                // Untinted sprites still take the text's alpha, so they fade with it.
                q.color = style.tintSprites ? style.color : glm::vec4(1, 1, 1, style.color.a);
                result.quads.push_back(q);
                continue;
            }
            if (p.item.codepoint == U' ') continue;
            const Font::Glyph& g = font.GetGlyph(p.item.codepoint);
            if (g.size.x <= 0.0f || g.size.y <= 0.0f) continue;
            // offset is the glyph's top-left corner relative to pen and baseline, so the bottom
            // edge is offset.y minus the height.
            q.min = {x0 + p.x + g.offset.x * k, baseline + (g.offset.y - g.size.y) * k};
            q.max = {x0 + p.x + (g.offset.x + g.size.x) * k, baseline + g.offset.y * k};
            q.uv = g.uv;
            q.texture = font.AtlasTexture().get();
            q.color = style.color;
            result.quads.push_back(q);
        }
    }
    return result;
}

}  // namespace Engine
