/*
 * Vector stepping, angles, length limits and spring damping, written once for each vector size. No
 * state is kept here: SmoothDamp updates the caller's velocity, which must be passed back in on
 * the next step.
 */
#pragma once
// Internal to engine/math: the dimension-independent bodies behind Vector2.h and Vector3.h.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/math/Mathf.h"

namespace Engine::VectorOps {

inline constexpr float kSqrEpsilon = 1e-15f;

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrLength = glm::dot(delta, delta);
    // The zero test stands alone because a negative step skips the second one, and the division
    // below would then be 0 / 0. A negative step moves away: from 0 with target 10 and step -2 the
    // result is -2.
    if (sqrLength == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrLength <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrLength) * maxDistanceDelta;
}

template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kSqrEpsilon) return 0.0f;
    // Rounding can carry the quotient slightly past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrLength = glm::dot(vector, vector);
    // A zero vector also leaves here, before the division by its length.
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

// Same spring as Mathf::SmoothDamp, with the step clamped by length instead of per axis.
template <typename V>
V SmoothDamp(const V& current, V target, V& velocity, float smoothTime, float maxSpeed,
             float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Saved because target is moved below to fit the clamped change, while the overshoot test
    // needs the real goal.
    const V goal = target;
    const V change = ClampMagnitude(V(current - target), maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // Stepped past the goal: stop on it.
    if (glm::dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        velocity = V(0.0f);
    }
    return output;
}

}  // namespace Engine::VectorOps
