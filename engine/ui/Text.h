#pragma once
// Text: a label drawn in its rect with the renderer's font.
//
// Contract:
// - Runs() is the text split by ParseRichText (or one plain run when rich text is off).
// - Layout() is what to draw: lines of placed runs in the rect's local space, aligned by the
//   anchor, wrapped at the rect's width when wrap is on. With best fit the font size is the
//   largest whole size in [min, max] whose layout fits the rect (min when none does), and
//   Layout().fontSize says which one was chosen.
// - Widths come from the process-wide measurer (SetMeasurer; FixedAdvanceMeasurer until the
//   renderer installs its font). The measurer is borrowed and must outlive its use.
// - As a layout element: preferred width is the unwrapped width at FontSize(), preferred
//   height the height at the current width (wrapped when wrap is on). Changing the text, size,
//   wrap or rich-text flag asks the layout to rebuild.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class ITextMeasurer;

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    bool RichText() const { return _richText; }
    void SetRichText(bool rich);
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit);
    int BestFitMinSize() const { return _minSize; }
    int BestFitMaxSize() const { return _maxSize; }
    void SetBestFitRange(int minSize, int maxSize);

    const std::vector<TextRun>& Runs() const;
    TextLayout Layout() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

    static const ITextMeasurer& Measurer();
    // nullptr restores the headless measurer.
    static void SetMeasurer(const ITextMeasurer* measurer);

private:
    TextLayout LayoutAt(float fontSize, float wrapWidth) const;
    float FitFontSize() const;
    void Changed();

    std::string _text;
    float _fontSize = 32.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    mutable std::vector<TextRun> _runs;
    mutable bool _runsDirty = true;
};

}  // namespace Engine
