#pragma once
// HorizontalOrVerticalLayoutGroup: children in one row (horizontal) or one column (vertical),
// `spacing` apart inside the padding.
//
// Per axis, each child has a min, preferred and flexible size: its layout sizes when the group
// controls that size, else its current size (fixed, flexible 0); force-expand raises the
// flexible size to at least 1. Along the main axis the group's size is shared out: below the
// preferred total, children move from min towards preferred together; above it, the surplus goes
// to flexible children in proportion, or, with none, the block is placed by the child
// alignment. Across the main axis each child fills the inner size (clamped to its min and, when
// not flexible, its preferred) when controlled, else it is aligned inside it.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Assign(_spacing, spacing); }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { Assign(_controlWidth, value); }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { Assign(_controlHeight, value); }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value) { Assign(_expandWidth, value); }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value) { Assign(_expandHeight, value); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };

    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

}  // namespace Engine
