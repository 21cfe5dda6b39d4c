#pragma once
// glm::vec3 helpers in the conventions designers expect (left-handed, y up, z forward,
// angles in degrees). Interpolation clamps t to 0..1 unless it says Unclamped.

#include <glm/glm.hpp>

namespace Engine::Vector3 {

inline constexpr glm::vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 Back{0.0f, 0.0f, -1.0f};

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
float Distance(const glm::vec3& a, const glm::vec3& b);
// Steps towards target by at most maxDistanceDelta and never past it; negative moves away.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
// Zero when either vector is (nearly) zero.
glm::vec3 Project(const glm::vec3& vector, const glm::vec3& onNormal);
glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);
// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees, -180..180, signed so that Quaternion::AngleAxis(angle, axis) turns the
// direction of `from` towards `to` (so SignedAngle(Forward, Right, Up) == 90).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
glm::vec3 ClampMagnitude(const glm::vec3& vector, float maxLength);
// Vector form of Mathf::SmoothDamp: follows target without overshooting it; maxSpeed limits
// the length of the velocity (Mathf::Infinity for none).
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine::Vector3
