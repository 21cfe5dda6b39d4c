#pragma once
// CoinsCollectorConfig: the designers' tuning of a collected coin's flight: first a rise, then a
// flight across a plane in front of the camera into the money label.

#include "engine/math/AnimationCurve.h"

namespace Zorbit {

class CoinsCollectorConfig {
public:
    // Metres the coin first rises, and the seconds of the rise.
    float CoinJumpHeight = 3.0f;
    float CoinJumpDuration = 0.25f;
    // Seconds of the flight to the money label.
    float CoinCollectDuration = 0.75f;
    // Distance in front of the camera of the plane the coin flies on.
    float CoinCollectPlaneDistance = 15.0f;
    // The coin's scale over the flight, 0 to 1: it shrinks into the label.
    Engine::AnimationCurve CoinCollectScaleCurve =
        Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.35f);
};

}  // namespace Zorbit
