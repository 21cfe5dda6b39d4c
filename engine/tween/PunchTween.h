#pragma once
// PunchTween: kicks a vec3 by `punch` and lets it swing back and forth around its start
// with a fading amplitude, ending exactly on the start value. `vibrato` is the number of
// swings over the duration (1 = out and back once); `elasticity` (0..1) scales the swings
// past the start to the other side (0 = never crosses the start). Linear ease by default.

#include "engine/tween/Accessor.h"
#include "engine/tween/TypedTween.h"

#include <glm/glm.hpp>

namespace Engine {

class PunchTween : public TypedTween<PunchTween> {
public:
    PunchTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, const glm::vec3& punch,
               float duration, int vibrato, float elasticity);

protected:
    void Startup() override;
    void ApplyPass(std::int64_t pass, double fraction, bool fire) override;
    void Release() override;

private:
    TweenGetter<glm::vec3> _getter;
    TweenSetter<glm::vec3> _setter;
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
    glm::vec3 _start{0.0f};
};

}  // namespace Engine
