#pragma once
// ContentSizeFitter: sizes its own RectTransform to its content's min or preferred size per
// axis (for example a panel with a layout group, or a Text), through
// SetSizeWithCurrentAnchors, during layout rebuilds. Unconstrained leaves the axis alone.

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Engine
