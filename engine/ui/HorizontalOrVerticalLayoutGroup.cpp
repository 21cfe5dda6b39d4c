/*
 * Sizes and places children in a single row or column. CalcAlongAxis adds up the children's sizes
 * along the group's direction, or takes the largest across it, and stores the totals as the
 * group's own layout input. SetChildrenAlongAxis later reads those totals to share out the real
 * size, so the calculation for an axis has to come first. Both take child sizes from
 * GetChildSizes, which keeps them consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        sizes.min = sizes.preferred = child.GetRect().size[axis];
        sizes.flexible = 0.0f;
    }
    // Expansion also applies to children whose size is not controlled: their slot grows, but the
    // child keeps its size.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when the axis is perpendicular to the group's direction, such as the height of a
    // horizontal group.
    const bool across = _vertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + _spacing;
            totalPreferred += s.preferred + _spacing;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a spacing after every child, one more than there are gaps.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Rect().GetRect().size[axis];
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool across = _vertical != (axis == 1);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float alignment = GetAlignmentOnAxis(axis);
    const auto children = RectChildren();

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes s = GetChildSizes(*child, axis);
            const float required =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offset = (required - child->GetRect().size[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    const float totalMin = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            pos = GetStartOffset(axis, totalPreferred - padding);
        } else {
            // A surplus of 50 over flexible sizes 1 and 3 gives 12.5 per unit, so 12.5 and 37.5
            // extra.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise children grow from min to preferred together:
    // totals of 100 and 250 with a size of 175 give 0.5, so a child with min 50 and preferred 100
    // gets 75.
    if (totalMin != totalPreferred) {
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float childSize =
            s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child is aligned inside its slot without resizing: slot 150, child 100 and
            // alignment 0.5 shift it by 25.
            const float offset = (childSize - child->GetRect().size[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset);
        }
        pos += childSize + _spacing;
    }
}

}  // namespace Engine
