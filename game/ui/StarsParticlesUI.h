#pragma once
// StarsParticlesUI: the burst of stars that celebrates a newly opened head.
//
// Contract of Spawn(count): from a random start angle, star i is made from the template at the
// spawner's place with a random turn about the view axis and flies at once towards
// start + i x 360 / count degrees, by the screen's width x a random factor in PunchRadiusFactor(),
// over PunchDuration(); from half that time it shrinks to 0 (ease in-cubic) and at its end it is
// destroyed. The returned sequence is the burst. Disabling the widget completes and kills every
// running burst, so no star outlives it.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class StarsParticlesUI : public Engine::Component {
public:
    StarsParticlesUI();

    void SetParts(Engine::RectTransform* spawner, Engine::Template star) {
        _spawner = spawner;
        _template = std::move(star);
    }
    glm::vec2 PunchRadiusFactor() const { return _punchRadiusFactor; }
    void SetPunch(glm::vec2 radiusFactor, float duration) {
        _punchRadiusFactor = radiusFactor;
        _punchDuration = duration;
    }
    float PunchDuration() const { return _punchDuration; }

    Engine::SequencePtr Spawn(int count);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* _spawner = nullptr;
    Engine::Template _template;
    glm::vec2 _punchRadiusFactor{0.15f, 0.3f};
    float _punchDuration = 0.8f;
    std::vector<Engine::SequencePtr> _bursts;
};

}  // namespace Zorbit
