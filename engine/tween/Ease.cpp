/*
 * Maps a time fraction to a value fraction with one closed formula per ease, after both ends have
 * been pinned.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Four arcs of one parabola, each shifted to its own low point. They meet at 1 because d1 * d1
// equals n1: the second bottoms at 0.75 and is back at 1 when t = 2 / d1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The ends are pinned so that float rounding in a formula never moves a tween off
    // its exact start or end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // The second half mirrors the first, and both give 0.5 at t = 0.5; t = 0.75 gives v =
            // 0.5 and 0.9375.
            const float v = 2.0f * u;
            return 1.0f - v * v * v * 0.5f;
        }
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * t));
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            // v runs from -1 to 0; at t = 0.5 the result is already about 1.088, the overshoot.
            const float v = t - 1.0f;
            return 1.0f + c3 * v * v * v + c1 * v * v;
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace Engine
