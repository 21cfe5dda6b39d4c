#pragma once
// SpinnerLineCellContainerUI: the spinner's row of multiplier cells, left to right.
//
// Contract:
// - GetCell(f): the cell at floor(f x count), clamped to the row, so f = 1 (and beyond) is the
//   last cell and f <= 0 the first. GetMultiplicator(f) is that cell's multiplier, 1 for an
//   empty row (and GetCell then gives null).
// - Setup() writes every cell's label; UnhighlightAll() unhighlights every cell;
//   Highlight(f) runs HighlightAnimate(HighlightDuration()) on GetCell(f).

#include <vector>

#include "engine/core/Component.h"

namespace Zorbit {

class SpinnerLineCellUI;

class SpinnerLineCellContainerUI : public Engine::Component {
public:
    void SetCells(std::vector<SpinnerLineCellUI*> cells) { _cells = std::move(cells); }
    const std::vector<SpinnerLineCellUI*>& Cells() const { return _cells; }
    float HighlightDuration() const { return _highlightDuration; }
    void SetHighlightDuration(float seconds) { _highlightDuration = seconds; }

    void Setup();
    void UnhighlightAll();
    void Highlight(float value);
    SpinnerLineCellUI* GetCell(float value) const;
    int GetMultiplicator(float value) const;

private:
    std::vector<SpinnerLineCellUI*> _cells;
    float _highlightDuration = 0.35f;
};

}  // namespace Zorbit
