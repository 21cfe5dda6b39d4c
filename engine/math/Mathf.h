#pragma once
// Scalar helpers in the conventions designers expect: clamped interpolation, angles in
// degrees, and a critically damped follow (SmoothDamp). Time is always passed in.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine::Mathf {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::min();

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// t is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b (no range to map).
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Steps towards target by at most maxDelta and never past it; a negative maxDelta moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Equal within a few float steps, relative to the larger magnitude.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

// 1 for zero and positive values, -1 for negative ones (designers rely on Sign(0) == 1).
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Wraps t into [0, length]; 0 when length <= 0.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// Interpolates degrees along the shortest way round; t clamped to 0..1.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Interpolates from..to with an ease-in-out (3t^2 - 2t^3) of the clamped t.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// Critically damped follow towards target, reaching it in about smoothTime seconds and
// never overshooting it. `velocity` carries state between calls (start it at 0); speed is
// limited to maxSpeed (pass Infinity for none). deltaTime <= 0 returns current unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace Engine::Mathf
