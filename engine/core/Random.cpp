#include "engine/core/Random.h"

#include <cmath>

namespace Engine {

namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// splitmix32: spreads a small seed over the whole state so nearby seeds give unrelated
// sequences and the state is never all zero.
std::uint32_t SplitMix32(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

constexpr float kUnit24 = 1.0f / 16777215.0f;  // 2^24 - 1 steps: 0 and 1 both reachable

}  // namespace

void Random::SetSeed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& word : _state) word = SplitMix32(x);
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0u) _state[0] = 1u;
}

std::uint32_t Random::NextUInt() {
    // xoshiro128**
    const std::uint32_t result = Rotl(_state[1] * 5u, 7) * 9u;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

float Random::NextValue() {
    // 24 bits are exact in a float, so the mapping is the same everywhere.
    return static_cast<float>(NextUInt() >> 8) * kUnit24;
}

float Random::NextSigned() {
    return NextValue() * 2.0f - 1.0f;
}

float Random::NextRange(float min, float max) {
    const float t = NextValue();
    if (t >= 1.0f) return max;  // exact end, whatever rounding min + (max - min) gives
    return min + (max - min) * t;
}

int Random::NextRange(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: uniform without a modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

glm::vec2 Random::NextInsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(NextSigned(), NextSigned());
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::NextInsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(NextSigned(), NextSigned(), NextSigned());
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 Random::NextOnUnitSphere() {
    for (;;) {
        const glm::vec3 p(NextSigned(), NextSigned(), NextSigned());
        const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Too close to the centre, the direction would be dominated by rounding.
        if (lengthSquared <= 1.0f && lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

Random& Random::Default() {
    static Random instance(0);
    return instance;
}

}  // namespace Engine
