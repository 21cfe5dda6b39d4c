/*
 * Helpers for glm::vec2. Interpolation, distance and the sign of an angle are worked out here,
 * while the other operations forward to the VectorOps functions that Vector3 also uses.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace Engine::Vector2 {

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * t;
}
float Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::length(b - a);
}
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}
float Angle(const glm::vec2& from, const glm::vec2& to) {
    return VectorOps::Angle(from, to);
}
float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
    const float angle = VectorOps::Angle(from, to);
    // The 2D cross product gives the side: (1, 0) to (0, 1) yields 1 and a positive angle, the
    // reverse yields -1 and a negative one. For opposite vectors it is 0, so the angle stays
    // positive.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}
glm::vec2 ClampMagnitude(const glm::vec2& vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine::Vector2
