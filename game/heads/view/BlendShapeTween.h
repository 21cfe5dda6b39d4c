#pragma once
// EvaluateBlendShape: the rule every HeadView shape follows. The shape's running tween is killed
// first; a duration <= 0 writes `value` at once, otherwise the value runs from what the getter
// reads at the tween's first step to `value` over `duration` with a linear ease. The tween is
// linked to `owner` (killed, without completion, when it is destroyed) and kept in `tween` so the
// next evaluation can replace it.

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Zorbit {

template <class T>
void EvaluateBlendShape(Engine::TweenPtr& tween, Engine::TweenGetter<T> getter,
                        Engine::TweenSetter<T> setter, const T& value, float duration,
                        Engine::GameObject& owner) {
    if (tween) {
        tween->Kill();
        tween.reset();
    }
    if (duration <= 0.0f) {
        setter(value);
        return;
    }
    tween = Engine::Tweens::To<T>(std::move(getter), std::move(setter), value, duration)
                ->SetEase(Engine::Ease::Linear)
                ->SetLink(owner);
}

}  // namespace Zorbit
