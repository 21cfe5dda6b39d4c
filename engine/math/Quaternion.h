#pragma once
#define GLM_ENABLE_EXPERIMENTAL
// Rotation helpers in the conventions designers expect: left-handed, y up, z forward,
// angles in degrees. Euler angles apply z first, then x, then y (roll, pitch, yaw), so
// Euler({0, 90, 0}) turns forward (0,0,1) into right (1,0,0).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace Engine::Quaternion {

inline const glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};

glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) {
    return Euler(glm::vec3(x, y, z));
}
// Euler angles of `q` in degrees, each in [0, 360).
glm::vec3 ToEulerAngles(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity; a forward parallel to `up` keeps a sensible up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
// Angle between two rotations in degrees, 0 .. 180.
float Angle(const glm::quat& a, const glm::quat& b);
// Turns `from` towards `to` by at most `maxDegrees` (negative turns away).
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped to 0..1
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

}  // namespace Engine::Quaternion
