/*
 * Drives an object's local scale to a blend of two end scales, through the shared tween.
 */
#include "game/heads/view/ScaleBlenShape.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/heads/view/BlendShapeTween.h"

namespace Zorbit {

void ScaleBlenShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_target) return;
    // With both ends left at their default of 1, any factor leads to unit scale.
    Engine::Transform* target = _target;
    EvaluateBlendShape<glm::vec3>(
        _tween, [target] { return target->LocalScale(); },
        [target](const glm::vec3& s) { target->SetLocalScale(s); },
        Engine::Vector3::Lerp(_startScale, _finishScale, Engine::Mathf::Clamp01(f)), duration,
        owner);
}

}  // namespace Zorbit
