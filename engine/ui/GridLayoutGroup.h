#pragma once
// GridLayoutGroup: children in equal cells, filled row by row from the upper left. Every child
// is sized to cellSize. The number of columns is fixed (FixedColumnCount), follows from a fixed
// number of rows (FixedRowCount), or is as many as fit the width (Flexible; at least one).
// The block of used cells is placed inside the padding by the child alignment.

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { Assign(_cellSize, size); }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { Assign(_spacing, spacing); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Assign(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Assign(_constraintCount, count < 1 ? 1 : count); }

protected:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    int Columns(int childCount) const;
    void SetCells(int axis);

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
