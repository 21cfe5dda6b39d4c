/*
 * Helpers for glm::vec3. Interpolation, projection and the sign of an angle are worked out here,
 * and the rest forwards to VectorOps. ProjectOnPlane builds on Project and so inherits its
 * handling of a tiny normal.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace Engine::Vector3 {

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}
float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a);
}
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    return VectorOps::MoveTowards(current, target, maxDistanceDelta);
}
glm::vec3 Project(const glm::vec3& vector, const glm::vec3& onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < VectorOps::kSqrEpsilon) return Zero;
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (0, 2,
    // 0) is 8 / 4 = 2 times the normal, or (0, 4, 0).
    return onNormal * (glm::dot(vector, onNormal) / sqrLength);
}
glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal) {
    // With a nearly zero normal, Project returns Zero and the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}
float Angle(const glm::vec3& from, const glm::vec3& to) {
    return VectorOps::Angle(from, to);
}
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    // AngleAxis(+a, k) turns v towards cross(k, v), and cross(v, cross(k, v)) points along k.
    const float angle = VectorOps::Angle(from, to);
    // Only the sign of the dot product counts, so axis need not be unit length. Forward to Right
    // has the cross product (0, 1, 0): positive about Up, negative about Down. An axis
    // perpendicular to it gives 0 and keeps the angle positive.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}
glm::vec3 ClampMagnitude(const glm::vec3& vector, float maxLength) {
    return VectorOps::ClampMagnitude(vector, maxLength);
}
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
    return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace Engine::Vector3
