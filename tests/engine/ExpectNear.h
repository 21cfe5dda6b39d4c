#pragma once
// Component-wise closeness of vectors, with the components named in the failure message.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace EngineTest {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
    EXPECT_NEAR(actual.z, expected.z, eps) << "z";
}

}  // namespace EngineTest
