/*
 * Computes a fading sine swing around the value read in Startup and writes start plus offset on
 * each pass step.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTween::PunchTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                       const glm::vec3& punch, float duration, int vibrato, float elasticity)
    : TypedTween(duration, Ease::Linear),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::Startup() {
    _start = _getter ? _getter() : glm::vec3(0.0f);
}

void PunchTween::ApplyPass(std::int64_t pass, double fraction, bool /*fire*/) {
    if (!_setter) return;
    const double t = EasedFraction(pass, fraction);
    if (!(t > 0.0) || t >= 1.0) {
        _setter(_start);  // exactly the start, not start plus a rounding residue
        return;
    }
    // Each swing is half a sine wave, and odd ones go towards _punch. With _vibrato 2 and
    // _elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75 of the punch, and t = 0.75 gives -1 * 0.5 *
    // 0.25 = -0.125.
    double swing = std::sin(std::numbers::pi * _vibrato * t);
    if (swing < 0.0) swing *= _elasticity;
    const float amount = static_cast<float>(swing * (1.0 - t));
    _setter(_start + _punch * amount);
}

void PunchTween::Release() {
    _getter = nullptr;
    _setter = nullptr;
}

}  // namespace Engine
