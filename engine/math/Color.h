#pragma once
// Colours are glm::vec4 RGBA with channels in 0..1 (not premultiplied). Hex text is
// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, case-insensitive); HSV uses 0..1 for
// hue, saturation and value, as the designers' colour pickers do.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine::Color {

inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 Yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr glm::vec4 Gray{0.5f, 0.5f, 0.5f, 1.0f};

// nullopt when the text is not 6 or 8 hex digits after an optional '#'.
std::optional<glm::vec4> TryParseHex(std::string_view text);
// Bad text logs one warning and gives `fallback`.
glm::vec4 FromHex(std::string_view text, const glm::vec4& fallback = White);
// 0xRRGGBB, opaque.
glm::vec4 FromHex(std::uint32_t rgb);
// 0xRRGGBBAA.
glm::vec4 FromHexRGBA(std::uint32_t rgba);
// "#RRGGBBAA", channels clamped and rounded.
std::string ToHex(const glm::vec4& color);

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);  // t clamped to 0..1
glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec4 WithAlpha(const glm::vec4& color, float alpha);

// Hue wraps (1.25 == 0.25); saturation and value are clamped to 0..1. Alpha is 1.
glm::vec4 HSVToRGB(float h, float s, float v);
// (h, s, v) of the colour's RGB; grey gives hue 0 and saturation 0. Alpha is ignored.
glm::vec3 RGBToHSV(const glm::vec4& color);

}  // namespace Engine::Color
