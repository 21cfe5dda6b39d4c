#pragma once
// CoinsParticlesUI: the coins that burst from the result screen and fly to the money label.
//
// Contract of Spawn(count): every coin is made at once from the template at the spawner's place,
// inactive. Coin i (from 0) waits d_i = i x a random value in DelayInterval(); then it is
// activated and bursts in a random screen direction by the screen's width x a random factor in
// PunchRadiusFactor() over PunchDuration(); then it flies to the target's place (where the target
// is at the call) over FlyDuration(), and is destroyed when it lands. The returned sequence is the
// flight: it completes when the last coin lands. Disabling the widget completes and kills every
// running flight (so its completion still runs and no coin outlives it).

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class RectTransform;
}

namespace Zorbit {

class CoinsParticlesUI : public Engine::Component {
public:
    struct Timing {
        glm::vec2 delayInterval{0.015f, 0.03f};
        glm::vec2 punchRadiusFactor{0.08f, 0.2f};
        float punchDuration = 0.35f;
        float flyDuration = 0.5f;
    };

    CoinsParticlesUI();

    void SetParts(Engine::RectTransform* spawner, Engine::RectTransform* target,
                  Engine::Template coin) {
        _spawner = spawner;
        _target = target;
        _template = std::move(coin);
    }
    const Timing& GetTiming() const { return _timing; }
    void SetTiming(const Timing& timing) { _timing = timing; }

    Engine::SequencePtr Spawn(int count);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::RectTransform* _spawner = nullptr;
    Engine::RectTransform* _target = nullptr;
    Engine::Template _template;
    Timing _timing;
    std::vector<Engine::SequencePtr> _flights;
};

}  // namespace Zorbit
