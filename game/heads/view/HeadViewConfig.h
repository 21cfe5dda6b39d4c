#pragma once
// HeadViewConfig: the designers' flash colours and trembling of every head's view
// (content/config/HeadViewConfig.json).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"

namespace Zorbit {

class HeadViewConfig {
public:
    struct BlinkData {
        glm::vec4 Color{1.0f};
        Engine::Ease Ease = Engine::Ease::Linear;
    };

    BlinkData _evolveBlink;
    BlinkData _degradeBlink;
    BlinkData _damageBlink;
    float ShakeDuration = 0.0f;
    glm::vec3 ShakeStrength{0.0f};  // degrees per axis
    int ShakeVibrato = 0;
    float ShakeMaxDelay = 0.0f;

    const BlinkData& EvolveBlink() const { return _evolveBlink; }
    const BlinkData& DegradeBlink() const { return _degradeBlink; }
    const BlinkData& DamageBlink() const { return _damageBlink; }
};

}  // namespace Zorbit
