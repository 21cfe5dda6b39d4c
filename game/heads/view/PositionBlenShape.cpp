/*
 * Drives an object's local position to the point that the factor picks between two ends, through
 * the shared blend-shape tween.
 */
#include "game/heads/view/PositionBlenShape.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/heads/view/BlendShapeTween.h"

namespace Zorbit {

void PositionBlenShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_target) return;
    // The lambdas hold this pointer, so reassigning _target later does not redirect a tween
    // already made.
    Engine::Transform* target = _target;
    EvaluateBlendShape<glm::vec3>(
        _tween, [target] { return target->LocalPosition(); },
        [target](const glm::vec3& p) { target->SetLocalPosition(p); },
        Engine::Vector3::Lerp(_startPosition, _finishPosition, Engine::Mathf::Clamp01(f)), duration,
        owner);
}

}  // namespace Zorbit
