#pragma once
// FixedAdvanceMeasurer: the headless text measurer. Every code point advances
// advanceFactor * fontSize (0.5 by default), lines are lineFactor * fontSize apart (1.2), and
// an inline sprite is fontSize wide. Deterministic, so layout tests can compute exact sizes.

#include "engine/ui/ITextMeasurer.h"

namespace Engine {

class FixedAdvanceMeasurer : public ITextMeasurer {
public:
    explicit FixedAdvanceMeasurer(float advanceFactor = 0.5f, float lineFactor = 1.2f)
        : _advance(advanceFactor), _line(lineFactor) {}

    float Advance(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return _line * fontSize; }

    // Code points in `utf8` (continuation bytes are not counted).
    static int CodePoints(std::string_view utf8);

private:
    float _advance;
    float _line;
};

}  // namespace Engine
