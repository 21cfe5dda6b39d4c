#include "game/heads/view/WaterDropBlendShape.h"

#include "game/heads/view/BlendShapeTween.h"
#include "game/heads/view/HeadWaterDropView.h"

namespace Zorbit {

// Passes f on as the tween's target, so with a lasting tween the drop view may read values between
// the old factor and the new one.
void WaterDropBlendShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_waterDrop) return;
    HeadWaterDropView* drop = _waterDrop;
    EvaluateBlendShape<float>(
        _tween, [drop] { return drop->HeadFactor; },
        [drop](const float& value) { drop->HeadFactor = value; }, f, duration, owner);
}

}  // namespace Zorbit
