#pragma once
// Random: seedable pseudo-random numbers that give the same sequence for the same seed on every
// platform and compiler (own generator, xoshiro128**, and own distributions built on integer
// and IEEE float operations only; no std:: distributions, no trigonometry).
//
// - Random rng(seed) is an independent generator; its draws are the Next* calls.
// - The static calls (InitState, Value, Range, InsideUnitCircle, ...) use one process-wide
//   default generator, which starts from seed 0 until InitState is called.
// - Value() is in [0, 1] with both ends reachable; Range(float a, float b) is in [a, b]
//   (either order); Range(int min, int maxExclusive) is in [min, maxExclusive) without modulo
//   bias, and returns min when maxExclusive <= min.
// - InsideUnitCircle/InsideUnitSphere: uniform, length <= 1. OnUnitSphere: uniform, length 1.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0) { SetSeed(seed); }

    void SetSeed(std::uint32_t seed);
    std::uint32_t NextUInt();
    float NextValue();
    float NextRange(float min, float max);
    int NextRange(int min, int maxExclusive);
    glm::vec2 NextInsideUnitCircle();
    glm::vec3 NextInsideUnitSphere();
    glm::vec3 NextOnUnitSphere();

    // The process-wide default generator behind the static calls.
    static Random& Default();
    static void InitState(std::uint32_t seed) { Default().SetSeed(seed); }
    static float Value() { return Default().NextValue(); }
    static float Range(float min, float max) { return Default().NextRange(min, max); }
    static int Range(int min, int maxExclusive) { return Default().NextRange(min, maxExclusive); }
    static glm::vec2 InsideUnitCircle() { return Default().NextInsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Default().NextInsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Default().NextOnUnitSphere(); }

private:
    // A value in [-1, 1] with both ends reachable.
    float NextSigned();

    std::array<std::uint32_t, 4> _state{};
};

}  // namespace Engine
