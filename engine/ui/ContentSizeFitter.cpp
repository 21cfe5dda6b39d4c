/*
 * Resizes the object's own rect to its measured min or preferred size, one axis at a time. The
 * setters and the enable and disable hooks only mark the layout dirty; the size itself is applied
 * later, when a rebuild calls SetLayoutHorizontal and SetLayoutVertical, which both end in Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // An unchanged mode returns early, so it costs no rebuild.
    if (_horizontal == mode) return;
    _horizontal = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_vertical == mode) return;
    _vertical = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained) return;
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Engine
