#pragma once
// Ease: how a tween's time fraction (0..1) maps to its value fraction.
//
// Every built-in ease returns exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween
// lands exactly on its start and end values. OutBack overshoots above 1 before settling;
// the others stay within 0..1. A designer curve (EaseFunction) is used as it is, with no
// clamping or snapping, so it may start or end wherever the curve says.

#include <functional>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack,
    OutBounce,
};

// A designer curve: time fraction 0..1 in, value fraction out.
using EaseFunction = std::function<float(float)>;

float EvaluateEase(Ease ease, float t);

}  // namespace Engine
