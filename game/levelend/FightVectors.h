#pragma once
// FightVectors: the ground-plane helpers the fight rules share.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Zorbit::FightVectors {

// The vector with its vertical component dropped.
inline glm::vec3 Level(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

// Unit length; a zero vector stays zero.
inline glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace Zorbit::FightVectors
