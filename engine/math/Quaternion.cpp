/*
 * Builds, compares and blends rotations on top of glm, with angles in degrees at the interface.
 * Euler and ToEulerAngles are a pair: the matrix entries read back fit only the y * x * z product,
 * so the two must change together. RotateTowards uses Angle to turn a limit in degrees into a
 * slerp fraction.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine::Quaternion {

namespace {
constexpr float kEpsilon = 1e-6f;

// fmod keeps the sign, so -90 stays -90 and is then lifted to 270. Values within 1e-4 of a full
// turn become 0, so rounding noise just below zero does not read as nearly 360.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 ToEulerAngles(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) > 0.99999f) {
        // Gimbal lock: pitch of +-90, roll folded into yaw.
        x = std::copysign(glm::half_pi<float>(), sinX);
        // The entries used in the other branch all carry a factor cos(x), which is near 0 here, so
        // yaw comes from the first column. At pitch 90 only yaw minus roll is defined: Euler (90,
        // 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const float len = glm::length(axis);
    if (len < kEpsilon) return Identity;
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    const float len = glm::length(forwardIn);
    if (len < kEpsilon) return Identity;
    const glm::vec3 forward = forwardIn / len;
    glm::vec3 up = upIn;
    // The operand order matters: y up and z forward give +x, and swapping them would flip right
    // and then up.
    glm::vec3 right = glm::cross(up, forward);
    if (glm::length(right) < kEpsilon) {
        // Forward is parallel to up: pick any perpendicular up.
        up = std::abs(forward.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(up, forward);
    }
    right = glm::normalize(right);
    // The given up may lean towards forward; rebuilding it makes the three axes perpendicular, as
    // quat_cast needs.
    up = glm::cross(forward, right);
    // Columns are the images of the local x (right), y (up), z (forward) axes.
    const glm::mat3 m(right, up, forward);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the abs. The upper limit stops rounding above 1 from
    // making acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps the division below away from zero.
    if (angle < 1e-4f) return to;
    // At 90 degrees apart, a limit of 30 gives t = 1/3. A negative limit gives a negative t, which
    // extrapolates away from the target.
    const float t = std::min(1.0f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float lf = glm::length(from), lt = glm::length(to);
    if (lf < kEpsilon || lt < kEpsilon) return Identity;
    // glm::rotation expects unit vectors, hence the divisions.
    return glm::rotation(from / lf, to / lt);
}

}  // namespace Engine::Quaternion
