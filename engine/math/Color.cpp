/*
 * Converts colours between hex text, packed integers, float RGBA and HSV, and blends them. Hex
 * input of either kind ends in FromHexRGBA, which splits one 0xRRGGBBAA word into channels.
 * TryParseHex builds that word from text, and the text form of FromHex adds the warning and the
 * fallback on top of it.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace Engine::Color {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(std::uint32_t bits, int shift) {
    return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

std::optional<glm::vec4> TryParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Eight digits of four bits fill the 32-bit word exactly, so the shifts below push no digit
    // out.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    // Six digits sit in the low 24 bits; moving them up makes room for an opaque alpha, so
    // "102030" becomes 0x102030FF.
    if (text.size() == 6) bits = (bits << 8) | 0xFFu;
    return FromHexRGBA(bits);
}

glm::vec4 FromHex(std::string_view text, const glm::vec4& fallback) {
    if (const auto color = TryParseHex(text)) return *color;
    Log::Warning("Color: '" + std::string(text) + "' is not a #RRGGBB or #RRGGBBAA colour");
    return fallback;
}

glm::vec4 FromHex(std::uint32_t rgb) {
    // The shift discards anything in the top byte of rgb, so an alpha placed there is lost.
    return FromHexRGBA((rgb << 8) | 0xFFu);
}

glm::vec4 FromHexRGBA(std::uint32_t rgba) {
    return {Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8), Channel(rgba, 0)};
}

std::string ToHex(const glm::vec4& color) {
    auto byte = [](float c) {
        return static_cast<unsigned>(std::lround(Mathf::Clamp01(c) * 255.0f));
    };
    // Exactly '#', eight digits and the terminator, which relies on each channel being clamped to
    // two digits. Rounding is to nearest: 0.5 gives 127.5, then 128, written as 80.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g),
                  byte(color.b), byte(color.a));
    return text;
}

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}

glm::vec4 WithAlpha(const glm::vec4& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

glm::vec4 HSVToRGB(float h, float s, float v) {
    // Subtracting the floor wraps negative hues too: -0.25 becomes 0.75.
    h = h - std::floor(h);
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    const float sector = h * 6.0f;
    // A tiny negative hue can round to 1 after wrapping, making sector 6. The limit keeps it in
    // sector 5 with f = 1, which gives the same colour as hue 0.
    const int index = std::min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(index);
    // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 at full s and v gives
    // index 1 and f = 0.5, hence q = 0.5 and the colour (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

glm::vec3 RGBToHSV(const glm::vec4& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    // Black and grey leave here, before the divisions by max and delta.
    if (max <= 0.0f || delta <= 0.0f) return {0.0f, 0.0f, std::max(max, 0.0f)};
    float hue;
    // The largest channel sets the base (0, 2 or 4 sixths) and the other two shift it by at most
    // one sixth. (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped below to 0.917.
    if (max == color.r) {
        hue = (color.g - color.b) / delta;
    } else if (max == color.g) {
        hue = 2.0f + (color.b - color.r) / delta;
    } else {
        hue = 4.0f + (color.r - color.g) / delta;
    }
    hue /= 6.0f;
    if (hue < 0.0f) hue += 1.0f;
    return {hue, delta / max, max};
}

}  // namespace Engine::Color
