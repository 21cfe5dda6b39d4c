#pragma once
// Tweens: where tweens are made. Every call creates a tween, registers it with the
// TweenManager (so it plays from the next Tweens phase) and returns its handle. Shortcuts
// for transforms and colours are thin calls on top of these, e.g.
//   Tweens::To<glm::vec3>([&] { return t.LocalPosition(); },
//                         [&](const glm::vec3& p) { t.SetLocalPosition(p); }, end, 0.5f)
//       ->SetLink(t.GetGameObject());
//
// Accessors, loops, eases and callbacks are described in Tween.h and the tween headers.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

template <class T>
std::shared_ptr<ValueTween<T>> To(TweenGetter<T> getter, TweenSetter<T> setter, const T& end,
                                  float duration) {
    auto tween =
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Add(tween);
    return tween;
}

// A float running from `from` to `to`, handed to `onValue` on every step; nothing is read.
std::shared_ptr<ValueTween<float>> Virtual(float from, float to, float duration,
                                           std::function<void(float)> onValue);

std::shared_ptr<JumpTween> Jump(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                const glm::vec3& end, float jumpPower, int numJumps,
                                float duration);

std::shared_ptr<PunchTween> Punch(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

std::shared_ptr<ShakeTween> Shake(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  float duration, const glm::vec3& strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);
// The same strength on every axis.
std::shared_ptr<ShakeTween> Shake(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                  float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true);

std::shared_ptr<PathTween> Path(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                                std::vector<glm::vec3> waypoints, float duration,
                                PathType type = PathType::CatmullRom);

SequencePtr Sequence();

// Calls `callback` once, `delay` seconds from the next frame on (unscaled time unless
// ignoreTimeScale is false). Killing the handle first cancels the call.
TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace Engine::Tweens
