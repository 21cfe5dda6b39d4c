/*
 * Moves a point from start to end with the ease while adding parabolic hops to y. Startup must run
 * before ApplyPass, since it fixes both ends of the travel.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenValue.h"

namespace Engine {

JumpTween::JumpTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                     const glm::vec3& end, float jumpPower, int numJumps, float duration)
    : TypedTween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _end(end),
      _power(jumpPower),
      _jumps(std::max(1, numJumps)) {}

void JumpTween::Startup() {
    _from = _getter ? _getter() : glm::vec3(0.0f);
    // A relative end is an offset, so it can only be resolved once the start value has been read.
    _to = Relative() ? _from + _end : _end;
}

void JumpTween::ApplyPass(std::int64_t pass, double fraction, bool /*fire*/) {
    const float eased = static_cast<float>(EasedFraction(pass, fraction));
    glm::vec3 value = TweenValue<glm::vec3>::Lerp(_from, _to, eased);
    if (GetLoopType() == LoopType::Incremental && pass > 0) {
        value = TweenValue<glm::vec3>::Increment(value, _from, _to, pass);
    }
    // The hops run on linear time (mirrored on yoyo passes), so each is a clean parabola
    // whatever the ease does to the ground travel.
    double linear = std::clamp(fraction, 0.0, 1.0);
    if (IsBackwardPass(pass)) linear = 1.0 - linear;
    // With 2 jumps, linear 0.25 gives hop 0.5 and the full _power; linear 0.5 gives hop 0, a
    // landing between jumps.
    const double hops = linear * _jumps;
    const double hop = hops - std::floor(hops);
    if (linear > 0.0 && linear < 1.0) {
        value.y += _power * static_cast<float>(4.0 * hop * (1.0 - hop));
    }
    if (_setter) _setter(value);
}

// Emptying the callbacks also frees whatever they captured; ApplyPass then skips the setter.
void JumpTween::Release() {
    _getter = nullptr;
    _setter = nullptr;
}

}  // namespace Engine
