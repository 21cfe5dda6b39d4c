#pragma once
// ShakeTween: shakes a vec3 around its start and ends exactly on it.
//
// - About `vibrato` shakes per second (at least two over the duration). Each shake
//   heads roughly opposite the previous one, turned by up to `randomness` degrees
//   (0 = straight back and forth, 180 = anywhere); per axis it reaches at most `strength`
//   (an axis with strength 0 does not move). With `fadeOut` the shakes shrink to nothing.
// - The directions come from a small deterministic generator: the same seed gives the
//   same shake. Each new ShakeTween takes the next seed of a fixed series unless SetSeed
//   is called before its first step.
// - Linear ease by default.

#include <cstdint>
#include <vector>

#include "engine/tween/Accessor.h"
#include "engine/tween/TypedTween.h"

#include <glm/glm.hpp>

namespace Engine {

class ShakeTween : public TypedTween<ShakeTween> {
public:
    ShakeTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, float duration,
               const glm::vec3& strength, int vibrato, float randomness, bool fadeOut);

    Ptr SetSeed(std::uint32_t seed);

protected:
    void Startup() override;
    void ApplyPass(std::int64_t pass, double fraction, bool fire) override;
    void Release() override;

private:
    float NextFloat();  // 0 .. 1
    glm::vec3 NextDirection();

    TweenGetter<glm::vec3> _getter;
    TweenSetter<glm::vec3> _setter;
    glm::vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    std::uint32_t _state;
    glm::vec3 _start{0.0f};
    std::vector<glm::vec3> _keys;  // offsets from the start; the first and last are zero
};

}  // namespace Engine
