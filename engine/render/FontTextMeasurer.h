#pragma once
// FontTextMeasurer: the UI's text measurer backed by the real Font, so that Text layout
// (engine/ui) and the glyphs UiRenderer draws agree to the pixel. Install it with
// Text::SetMeasurer(&measurer) while the font is loaded; the font must outlive it.
//
// Contract (sizes in canvas units, k = fontSize / font.BakeHeight()):
// - Advance(text) is the pen travel over the text on one line: glyph advances plus the
//   kerning between neighbours, times k. ForEachGlyph walks the same pens, so a run drawn
//   from x ends exactly at x + Advance(run).
// - LineHeight is (ascent - descent + line gap) * k; the baseline sits Ascent(size) below a
//   line's top.
// - An inline sprite is a square of SpriteAdvance = fontSize.
// - Invalid UTF-8 bytes count as '?', as the font draws them.

#include <cstddef>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class FontTextMeasurer final : public ITextMeasurer {
public:
    explicit FontTextMeasurer(const Font& font) : _font(font) {}

    float Advance(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    float SpriteAdvance(float fontSize) const override { return fontSize; }
    float Ascent(float fontSize) const { return _font.Ascent() * Scale(fontSize); }

    // Calls place(glyph, penX) for every code point with the pen measured from 0 (kerning
    // applied before the glyph); returns the final pen, which equals Advance().
    template <class Place>
    float ForEachGlyph(std::string_view utf8, float fontSize, Place&& place) const {
        const float k = Scale(fontSize);
        float pen = 0.0f;
        char32_t previous = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            const char32_t cp = NextCodepoint(utf8, i);
            if (previous != 0) pen += _font.Kerning(previous, cp) * k;
            const Font::Glyph& glyph = _font.GetGlyph(cp);
            place(glyph, pen);
            pen += glyph.advance * k;
            previous = cp;
        }
        return pen;
    }

    const Font& GetFont() const { return _font; }
    float Scale(float fontSize) const { return fontSize / _font.BakeHeight(); }
    // Decodes the code point at utf8[i] and moves i past it.
    static char32_t NextCodepoint(std::string_view utf8, std::size_t& i);

private:
    const Font& _font;
};

}  // namespace Engine
