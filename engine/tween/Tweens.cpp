/*
 * Builds each kind of tween, adds it to the manager's list and returns the typed handle, so
 * manager and caller share ownership. Getters, setters and waypoints are moved into the new tween.
 * Virtual and DelayedCall have no tween class of their own: the first is a value tween with a
 * constant getter, the second a sequence made of an interval and a callback.
 */
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

namespace {
// Keeps the concrete pointer type for the caller's chained calls, while the manager stores its own
// copy as a base pointer. The tween therefore lives on when the caller drops the handle.
template <class T>
std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
    TweenManager::Add(tween);
    return tween;
}
}  // namespace

std::shared_ptr<ValueTween<float>> Virtual(float from, float to, float duration,
                                           std::function<void(float)> onValue) {
    return Register(
        std::make_shared<ValueTween<float>>([from] { return from; },
                                            [onValue = std::move(onValue)](const float& v) {
                                                // Calling an empty std::function throws, so a
                                                // missing callback is skipped on each step.
                                                if (onValue) onValue(v);
                                            },
                                            to, duration));
}

std::shared_ptr<JumpTween> Jump(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                const glm::vec3& end, float jumpPower, int numJumps,
                                float duration) {
    return Register(std::make_shared<JumpTween>(std::move(getter), std::move(setter), end,
                                                jumpPower, numJumps, duration));
}

std::shared_ptr<PunchTween> Punch(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    return Register(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch,
                                                 duration, vibrato, elasticity));
}

std::shared_ptr<ShakeTween> Shake(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  float duration, const glm::vec3& strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Register(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                                 strength, vibrato, randomness, fadeOut));
}

std::shared_ptr<ShakeTween> Shake(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // Spreads one strength over the three axes, so 2 becomes (2, 2, 2). The vector overload does
    // the registering; adding the tween here as well would list it twice.
    return Shake(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato,
                 randomness, fadeOut);
}

std::shared_ptr<PathTween> Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::vector<glm::vec3> waypoints, float duration, PathType type) {
    return Register(std::make_shared<PathTween>(std::move(getter), std::move(setter),
                                                std::move(waypoints), duration, type));
}

SequencePtr Sequence() {
    // The class needs its namespace here, because inside this namespace the plain name finds this
    // function.
    return Register(std::make_shared<Engine::Sequence>());
}

// The sequence is registered while still empty. That works because the manager skips a tween in
// the frame it was added, so the interval and the callback are in place before the first step.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto sequence = Sequence();
    sequence->AppendInterval(delay)->AppendCallback(std::move(callback));
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

}  // namespace Engine::Tweens
