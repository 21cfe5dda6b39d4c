/*
 * Drives an object's local rotation to a blend of two Euler poses, through the shared tween.
 */
#include "game/heads/view/RotateBlenShape.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/heads/view/BlendShapeTween.h"

namespace Zorbit {

void RotateBlenShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_target) return;
    Engine::Transform* target = _target;
    // Blends the angles, not the rotations: from 0 to 270 degrees, a factor of 0.5 gives 135, not
    // the short way round.
    const glm::vec3 euler =
        Engine::Vector3::Lerp(_startRotation, _finishRotation, Engine::Mathf::Clamp01(f));
    EvaluateBlendShape<glm::quat>(
        _tween, [target] { return target->LocalRotation(); },
        [target](const glm::quat& q) { target->SetLocalRotation(q); },
        Engine::Quaternion::Euler(euler), duration, owner);
}

}  // namespace Zorbit
