/*
 * Lays children out in equal cells, row by row. The horizontal pass reports widths and places
 * columns; the vertical pass derives the row count from Columns. A flexible grid reads its current
 * width there, so the width must be settled before the heights are calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
int CeilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);  // no a + b - 1: it overflows for large counts
}
}  // namespace

int GridLayoutGroup::Columns(int childCount) const {
    switch (_constraint) {
        case Constraint::FixedColumnCount: return _constraintCount;
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(childCount, _constraintCount));
        case Constraint::Flexible: break;
    }
    const float width = Rect().GetRect().size.x - Padding().Horizontal();
    const float step = _cellSize.x + _spacing.x;
    // Cells that take no room at all fit any number of times: lay them out in one row.
    if (!(step > 0.0f)) return std::max(1, childCount);
    // The small epsilon keeps an exact fit from dropping a column to rounding.
    const float fit = std::floor((width + _spacing.x + 0.001f) / step);
    if (!(fit >= 1.0f)) return 1;
    // Compared as floats before the cast, so a huge fit never reaches the int conversion; the
    // result is capped at the child count.
    return fit >= static_cast<float>(std::max(1, childCount)) ? std::max(1, childCount)
                                                              : static_cast<int>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = std::max(1, CeilDiv(n, _constraintCount));
            break;
        case Constraint::Flexible:
            // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns.
            preferredColumns =
                std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
            break;
    }
    const auto width = [this](int columns) {
        return Padding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(columns) -
               _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    // An empty grid has no rows, so its height is the padding alone.
    const int rows = n == 0 ? 0 : CeilDiv(n, Columns(n));
    const float height = Padding().Vertical() +
                         (_cellSize.y + _spacing.y) * static_cast<float>(rows) -
                         (rows > 0 ? _spacing.y : 0.0f);
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Only occupied columns count towards the aligned block: two children in a four-column grid
    // are aligned as two cells.
    const int columns = std::min(Columns(n), n);
    const int rows = CeilDiv(n, columns);
    const int used = axis == 0 ? columns : rows;
    const float required =
        _cellSize[axis] * static_cast<float>(used) + _spacing[axis] * static_cast<float>(used - 1);
    const float start = GetStartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, both counted from zero.
        const int index = axis == 0 ? i % columns : i / columns;
        const float pos = start + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(index);
        SetChildAlongAxis(*children[i], axis, pos, _cellSize[axis]);
    }
}

}  // namespace Engine
