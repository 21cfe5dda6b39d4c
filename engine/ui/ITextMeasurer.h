#pragma once
// ITextMeasurer: how wide text is, for layout and wrapping. The renderer installs one backed by
// its font atlas (Text::SetMeasurer) so layout and drawing agree; headless runs use
// FixedAdvanceMeasurer. Widths and heights are in canvas units for the given font size.

#include <string_view>

namespace Engine {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Width of `utf8` on one line (no line breaks inside).
    virtual float Advance(std::string_view utf8, float fontSize) const = 0;
    // Distance between two baselines.
    virtual float LineHeight(float fontSize) const = 0;
    // Width of an inline sprite; sprites are drawn as squares of this size.
    virtual float SpriteAdvance(float fontSize) const { return fontSize; }
};

}  // namespace Engine
