/*
 * Holds a string and its style, and builds a fresh text layout on request. The string is split
 * into runs lazily and cached; measuring and line breaking are repeated per call with the measurer
 * shared by all Text objects. Setters mark the layout dirty, and those that affect the runs also
 * drop the cache.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FixedAdvanceMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

const FixedAdvanceMeasurer kHeadlessMeasurer;
const ITextMeasurer* gMeasurer = &kHeadlessMeasurer;

}  // namespace

const ITextMeasurer& Text::Measurer() {
    return *gMeasurer;
}

void Text::SetMeasurer(const ITextMeasurer* measurer) {
    // Null restores the built-in measurer, so the pointer is never null. An installed measurer is
    // not owned and must outlive its use here.
    gMeasurer = measurer ? measurer : &kHeadlessMeasurer;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _runsDirty = true;
    Changed();
}

void Text::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetWrap(bool wrap) {
    if (wrap == _wrap) return;
    _wrap = wrap;
    Changed();
}

void Text::SetRichText(bool rich) {
    if (rich == _richText) return;
    _richText = rich;
    _runsDirty = true;
    Changed();
}

void Text::SetBestFit(bool bestFit) {
    if (bestFit == _bestFit) return;
    _bestFit = bestFit;
    Changed();
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    _minSize = std::max(1, minSize);
    // The range stays ordered and starts at 1 or more: (10, 5) becomes 10 to 10.
    _maxSize = std::max(_minSize, maxSize);
    Changed();
}

void Text::Changed() {
    SetLayoutDirty();
}

const std::vector<TextRun>& Text::Runs() const {
    if (_runsDirty) {
        _runs = _richText ? ParseRichText(_text)
                          : std::vector<TextRun>{{TextRun::Kind::Text, _text, -1}};
        // Empty plain text gives no runs, the same as ParseRichText does for an empty string.
        if (!_richText && _text.empty()) _runs.clear();
        _runsDirty = false;
    }
    return _runs;
}

TextLayout Text::LayoutAt(float fontSize, float wrapWidth) const {
    return TextLayout::Build(Runs(), fontSize, Measurer(), wrapWidth);
}

float Text::FitFontSize() const {
    const Rect rect = GetRectTransform().GetRect();
    const float wrapWidth = _wrap ? rect.size.x : 0.0f;
    const auto fits = [&](int size) {
        const TextLayout layout = LayoutAt(static_cast<float>(size), wrapWidth);
        // A little slack so an exact fit is not lost to float rounding (1.2f * 25 > 30).
        constexpr float kSlack = 1e-3f;
        return layout.size.y <= rect.size.y + kSlack && layout.size.x <= rect.size.x + kSlack;
    };
    // Bigger text never fits better, so search for the last size that fits.
    int lo = _minSize;
    int hi = _maxSize;
    // If even the smallest size overflows, it is used anyway.
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {
        // Rounds up so the search ends: with lo 10 and hi 11, rounding down would test 10 forever.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(lo);
}

TextLayout Text::Layout() const {
    const Rect rect = GetRectTransform().GetRect();
    const float size = _bestFit ? FitFontSize() : _fontSize;
    TextLayout layout = LayoutAt(size, _wrap ? rect.size.x : 0.0f);
    layout.Align(rect, _alignment);
    return layout;
}

// Measures unwrapped at the set font size, so the result depends on neither the current rect nor
// best fit.
float Text::PreferredWidth() const {
    return LayoutAt(_fontSize, 0.0f).size.x;
}

float Text::PreferredHeight() const {
    // Wrapped height depends on the current width, so the width must be settled before this is
    // asked.
    const float width = _wrap ? GetRectTransform().GetRect().size.x : 0.0f;
    return LayoutAt(_fontSize, width).size.y;
}

}  // namespace Engine
