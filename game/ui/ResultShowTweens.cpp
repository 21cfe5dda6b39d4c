/*
 * Builds scale-in tweens, setting the object's active state and zero scale at the call itself.
 */
#include "game/ui/ResultShowTweens.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Zorbit::ResultShowTweens {

Engine::TweenPtr Nothing() {
    return Engine::Tweens::Sequence();
}

Engine::TweenPtr ScaleIn(Engine::Transform& transform, float duration) {
    // Zeroed now rather than by the tween, so a part waiting for its turn in a sequence is not
    // seen early.
    transform.SetLocalScale(glm::vec3(0.0f));
    return Engine::Tweens::Scale(transform, 1.0f, duration);
}

Engine::TweenPtr ScaleInIf(Engine::GameObject& object, bool active, float duration) {
    object.SetActive(active);
    if (!active) return Nothing();
    return ScaleIn(object.GetTransform(), duration);
}

}  // namespace Zorbit::ResultShowTweens
