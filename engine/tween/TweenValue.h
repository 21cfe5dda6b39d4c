#pragma once
// TweenValue<T>: how value tweens interpolate and add a value type. Interpolation is not
// clamped (OutBack overshoots) and lands exactly on `a` at 0 and on `b` at 1.
//   float, glm::vec2/3/4  a * (1 - t) + b * t; relative = a + b; incremental pass n adds
//                         (to - from) * n
//   int                   the same, rounded to the nearest integer
//   glm::quat             shortest-path slerp; relative = from * offset (a local turn);
//                         incremental pass n turns on by (to * inverse(from)) n times

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Increment(const T& value, const T& from, const T& to, std::int64_t passes) {
        return value + (to - from) * static_cast<float>(passes);
    }
};

template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        const double v = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
        return static_cast<int>(std::lround(v));
    }
    static int Add(int a, int b) { return a + b; }
    static int Increment(int value, int from, int to, std::int64_t passes) {
        return static_cast<int>(value + static_cast<std::int64_t>(to - from) * passes);
    }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        return glm::normalize(glm::slerp(a, b, t));
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static glm::quat Increment(const glm::quat& value, const glm::quat& from, const glm::quat& to,
                               std::int64_t passes) {
        glm::quat delta = to * glm::inverse(from);
        if (delta.w < 0.0f) delta = -delta;
        const float angle = glm::angle(delta);
        if (angle < 1e-6f || passes == 0) return value;
        const glm::quat turn = glm::angleAxis(angle * static_cast<float>(passes), glm::axis(delta));
        return glm::normalize(turn * value);
    }
};

}  // namespace Engine
