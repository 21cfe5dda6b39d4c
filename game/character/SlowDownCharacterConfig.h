#pragma once
// SlowDownCharacterConfig: the designers' values of the runner's slow-down while his jet
// reaches targets. The defaults are the asset's own values.
//
// - SlowDownUpdateInterval: seconds between two updates of the speed factor.
// - MinMaxSlowDownDistance: x is the hit distance at which the curve's input is 0, y the one
//   at which it is 1 (world units); nearer hits slow the runner more.
// - SlowDownFactorCurve: curve input 0..1 to forward-speed factor; its value at 1 is the
//   factor while the jet hits nothing.

#include <glm/vec2.hpp>

#include "engine/math/AnimationCurve.h"

namespace Zorbit {

class SlowDownCharacterConfig {
public:
    float SlowDownUpdateInterval = 0.1f;
    glm::vec2 MinMaxSlowDownDistance{4.0f, 14.0f};
    Engine::AnimationCurve SlowDownFactorCurve =
        Engine::AnimationCurve::EaseInOut(0.0f, 0.45f, 1.0f, 1.0f);
};

}  // namespace Zorbit
