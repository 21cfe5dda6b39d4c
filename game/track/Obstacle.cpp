/*
 * Grows a block to its start size and later throws it off the track with a randomised jump, spin
 * and shrink, all run as tweens on its own transform.
 */
#include "game/track/Obstacle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/track/TweenAnimator.h"

namespace Zorbit {

namespace {
constexpr float kGrowDuration = 0.5f;
constexpr float kJumpHeight = 3.0f;
constexpr float kJumpPower = 4.0f;
constexpr float kJumpDuration = 3.0f;
constexpr float kSpinDuration = 2.0f;
constexpr float kShrinkDuration = 3.0f;
}  // namespace

void Obstacle::Awake() {
    _animator = GetGameObject().GetComponentInChildren<TweenAnimator>(true);
}

void Obstacle::ApplyStartScale() {
    Engine::Tweens::Scale(GetTransform(), _startScale, kGrowDuration);
}

// The animator is optional; the tweened fall plays either way.
void Obstacle::PlayDeath() {
    if (_animator) _animator->SetTrigger(std::string(Die));
    const float a = Engine::Random::Value();
    const float b = Engine::Random::Value();
    const float c = Engine::Random::Value();
    const float r = Engine::Random::Value();
    Engine::Transform& transform = GetTransform();
    // The same r goes to all three axes: r = 0.5 lands at (0.5, 3.5, 0.5) from the current
    // position.
    const glm::vec3 landing =
        transform.Position() + glm::vec3(0.0f, kJumpHeight, 0.0f) + glm::vec3(r);
    // Join and Insert(0) start the turn and the shrink together with the jump. The turn ends after
    // 2 s, the others after 3 s. Adding 1 to c keeps the z angle between 180 and 360.
    Engine::Tweens::Sequence()
        ->Append(Engine::Tweens::Jump(transform, landing, kJumpPower, 1, kJumpDuration))
        ->Join(Engine::Tweens::Rotate(transform, glm::vec3(a, b, c + 1.0f) * 180.0f, kSpinDuration,
                                      Engine::RotateMode::FastBeyond360)
                   ->SetEase(Engine::Ease::Linear))
        ->Insert(0.0f, Engine::Tweens::Scale(transform, 0.0f, kShrinkDuration))
        ->SetLink(GetGameObject());
}

}  // namespace Zorbit
