#pragma once
// Font: a TrueType face baked once into an alpha atlas (white RGB, coverage in alpha),
// covering printable ASCII and Latin-1. Glyphs are baked large and scaled down when
// laid out, so one atlas serves every text size.
//
// Load() fails (returns null, one warning in the log) when the file is missing or is
// not a font. FindDefaultPath() honours an override, then ZORBIT_FONT, then the DejaVu
// Sans faces of fonts-dejavu-core; it returns an empty string when none exists.
// Shared(path) is Load(path) at the default bake height done once per file and kept for the
// process (null, with the loader's one warning, when it fails), so every label drawing the same
// face shares one atlas; it may be called from any thread.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

class Font {
public:
    struct Glyph {
        glm::vec4 uv;       // u0, v0 (bottom), u1, v1 (top)
        glm::vec2 offset;   // top-left corner from the pen on the baseline, y up, baked px
        glm::vec2 size;     // baked pixels
        float advance = 0;  // baked pixels
    };

    static std::string FindDefaultPath(const std::string& overridePath = {});
    static std::unique_ptr<Font> Load(const std::string& path, float bakePixelHeight = 64.0f);
    static std::shared_ptr<const Font> Shared(const std::string& path);
    ~Font();

    const std::shared_ptr<Texture>& AtlasTexture() const { return _atlas; }
    float BakeHeight() const { return _bakeHeight; }
    // Baked-pixel metrics; multiply by fontSize / BakeHeight().
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  // negative: below the baseline
    float LineGap() const { return _lineGap; }
    // Glyph for a code point; unknown ones map to '?'.
    const Glyph& GetGlyph(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;  // baked pixels

private:
    Font() = default;
    struct Face;
    std::unique_ptr<Face> _face;
    std::shared_ptr<Texture> _atlas;
    std::vector<Glyph> _glyphs;  // code points 32 .. 255
    float _bakeHeight = 64.0f;
    float _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace Engine
