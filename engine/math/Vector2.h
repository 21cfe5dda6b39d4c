#pragma once
// glm::vec2 helpers matching Vector3.h. Angles in degrees; positive SignedAngle turns
// counter-clockwise (x towards y).

#include <glm/glm.hpp>

namespace Engine::Vector2 {

inline constexpr glm::vec2 Zero{0.0f, 0.0f};
inline constexpr glm::vec2 One{1.0f, 1.0f};

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t);
float Distance(const glm::vec2& a, const glm::vec2& b);
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistanceDelta);
float Angle(const glm::vec2& from, const glm::vec2& to);  // 0..180; 0 for a zero vector
float SignedAngle(const glm::vec2& from, const glm::vec2& to);
glm::vec2 ClampMagnitude(const glm::vec2& vector, float maxLength);
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine::Vector2
