#pragma once
// JumpTween: moves a position to `end` in a straight line (xz and the base height follow
// the ease) while hopping `numJumps` times in y. Each hop is a parabola over an equal
// share of the tween's linear time, rising exactly `jumpPower` above the straight line at
// its middle and landing on it; the tween ends exactly at `end`. SetRelative makes `end`
// an offset from the start; Incremental loops jump on from where the last pass landed.

#include "engine/tween/Accessor.h"
#include "engine/tween/TypedTween.h"

#include <glm/glm.hpp>

namespace Engine {

class JumpTween : public TypedTween<JumpTween> {
public:
    JumpTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, const glm::vec3& end,
              float jumpPower, int numJumps, float duration);

protected:
    void Startup() override;
    void ApplyPass(std::int64_t pass, double fraction, bool fire) override;
    void Release() override;

private:
    TweenGetter<glm::vec3> _getter;
    TweenSetter<glm::vec3> _setter;
    glm::vec3 _end;
    float _power;
    int _jumps;
    glm::vec3 _from{0.0f};
    glm::vec3 _to{0.0f};
};

}  // namespace Engine
