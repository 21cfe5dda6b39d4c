#pragma once
// WaterDropBlendShape: hands the factor to the water drop view (its HeadFactor = f, unclamped),
// which decides from it whether and from how high the head drips.

#include "engine/tween/Tween.h"
#include "game/heads/view/HeadView.h"

namespace Zorbit {

class HeadWaterDropView;

class WaterDropBlendShape : public HeadView::IBlendShape {
public:
    HeadWaterDropView* _waterDrop = nullptr;

    void Evaluate(float f, float duration, Engine::GameObject& owner) override;

private:
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
