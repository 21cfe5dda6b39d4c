/*
 * Decodes UTF-8 and scales the font's baked metrics to a text size; a line's width is the final
 * pen of the header's glyph walk.
 */
#include "engine/render/FontTextMeasurer.h"

namespace Engine {

char32_t FontTextMeasurer::NextCodepoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0) return U'?';  // a stray continuation byte
    // Lead byte 0xE2 has extra 2, so the mask is 0x0F and cp starts at 2.
    char32_t cp = c & (0x3F >> extra);
    while (extra-- > 0) {
        // The byte that broke the sequence is not consumed; the next call decodes it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        ++i;
    }
    return cp;
}

float FontTextMeasurer::Advance(std::string_view utf8, float fontSize) const {
    return ForEachGlyph(utf8, fontSize, [](const Font::Glyph&, float) {});
}

float FontTextMeasurer::LineHeight(float fontSize) const {
    return (_font.Ascent() - _font.Descent() + _font.LineGap()) * Scale(fontSize);
}

}  // namespace Engine
