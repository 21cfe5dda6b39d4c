/*
 * Maps a 0..1 factor to one of the row's equal slots and passes setup and highlighting on to the
 * cells. Highlight and GetMultiplicator both go through GetCell, so they agree on the cell. The
 * stored cells must not be null, since they are used unchecked.
 */
#include "game/ui/SpinnerLineCellContainerUI.h"

#include <algorithm>
#include <cmath>

#include "game/ui/SpinnerLineCellUI.h"

namespace Zorbit {

void SpinnerLineCellContainerUI::Setup() {
    for (SpinnerLineCellUI* cell : _cells) cell->Setup();
}

void SpinnerLineCellContainerUI::UnhighlightAll() {
    for (SpinnerLineCellUI* cell : _cells) cell->Unhighlight();
}

void SpinnerLineCellContainerUI::Highlight(float value) {
    if (SpinnerLineCellUI* cell = GetCell(value)) cell->HighlightAnimate(_highlightDuration);
}

// With 4 cells the step is 0.25: 0.6 falls in slot 2, and 1.0 gives 4, which is clamped to 3.
SpinnerLineCellUI* SpinnerLineCellContainerUI::GetCell(float value) const {
    if (_cells.empty()) return nullptr;
    const int count = static_cast<int>(_cells.size());
    const float step = 1.0f / static_cast<float>(count);
    // Clamped as a float first, so no value can overflow the cast.
    const float slot = std::clamp(std::floor(value / step), 0.0f, static_cast<float>(count - 1));
    // NaN comes through floor and clamp unchanged and must not reach the cast, so it picks the
    // first cell.
    const int index = std::isnan(slot) ? 0 : static_cast<int>(slot);
    return _cells[static_cast<std::size_t>(index)];
}

int SpinnerLineCellContainerUI::GetMultiplicator(float value) const {
    const SpinnerLineCellUI* cell = GetCell(value);
    return cell ? cell->Multiplicator() : 1;
}

}  // namespace Zorbit
