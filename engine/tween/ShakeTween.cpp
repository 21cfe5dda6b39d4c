/*
 * Precomputes a row of random offsets in Startup and blends between neighbours in ApplyPass. All
 * random draws happen in Startup and start from _state, so the seed has to be settled before it,
 * and every later pass replays the same offsets.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

std::uint32_t NextSeed() {
    // One series is shared by all shakes, so the seed a tween gets depends on how many were
    // constructed before it.
    static std::uint32_t series = 0x2545F491u;
    series = series * 1664525u + 1013904223u;
    return series;
}

}  // namespace

ShakeTween::ShakeTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter, float duration,
                       const glm::vec3& strength, int vibrato, float randomness, bool fadeOut)
    : TypedTween(duration, Ease::Linear),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut),
      _state(NextSeed()) {}

ShakeTween::Ptr ShakeTween::SetSeed(std::uint32_t seed) {
    // Zero is replaced because xorshift maps it to itself and would never leave it.
    if (IsActive() && !HasStarted()) _state = seed == 0 ? 1u : seed;
    return std::static_pointer_cast<ShakeTween>(shared_from_this());
}

float ShakeTween::NextFloat() {
    // xorshift32: tiny, deterministic, good enough for a shake.
    if (_state == 0) _state = 1;
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result can reach 0 but not 1.
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ShakeTween::NextDirection() {
    // An even height and an even angle spread directions evenly over the unit sphere; z = 0.6
    // gives r = 0.8. The two draws are separate statements so that their order is fixed.
    const float z = 2.0f * NextFloat() - 1.0f;
    const float angle = 2.0f * std::numbers::pi_v<float> * NextFloat();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

void ShakeTween::Startup() {
    _start = _getter ? _getter() : glm::vec3(0.0f);
    // Vibrato 10 over 0.5 seconds gives 5 shakes and 6 keys, of which the 4 inner ones are filled
    // below.
    const int shakes = std::max(2, static_cast<int>(std::lround(_vibrato * Duration())));
    _keys.assign(static_cast<std::size_t>(shakes) + 1, glm::vec3(0.0f));
    const glm::vec3 mask(_strength.x != 0.0f ? 1.0f : 0.0f, _strength.y != 0.0f ? 1.0f : 0.0f,
                         _strength.z != 0.0f ? 1.0f : 0.0f);
    glm::vec3 direction = NextDirection();
    for (int i = 1; i < shakes; ++i) {
        if (i > 1) {
            // Head back across the start, turned by a random angle about a random axis
            // square to the last direction.
            glm::vec3 axis = glm::cross(direction, NextDirection());
            // Parallel vectors have no cross product to normalize, so z is tried next, and x if
            // the direction lies along z itself.
            if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(direction, glm::vec3(0, 0, 1));
            if (glm::dot(axis, axis) < 1e-8f) axis = glm::vec3(1, 0, 0);
            const float degrees = (2.0f * NextFloat() - 1.0f) * _randomness;
            direction = glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * -direction;
        }
        // Unused axes are removed before normalizing so the others keep full reach: (0.6, 0, 0.8)
        // without z becomes (1, 0, 0).
        glm::vec3 masked = direction * mask;
        const float length = glm::length(masked);
        masked = length > 1e-4f ? masked / length : mask;
        const float fade =
            _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        _keys[static_cast<std::size_t>(i)] = masked * _strength * fade;
    }
}

void ShakeTween::ApplyPass(std::int64_t pass, double fraction, bool /*fire*/) {
    if (!_setter) return;
    const double t = EasedFraction(pass, fraction);
    if (!(t > 0.0) || t >= 1.0 || _keys.size() < 2) {
        _setter(_start);  // exactly the start
        return;
    }
    const double scaled = t * static_cast<double>(_keys.size() - 1);
    // With 6 keys, t = 0.5 gives 2.5, halfway between keys 2 and 3. The limit keeps index + 1
    // inside the list.
    const auto index = std::min(static_cast<std::size_t>(scaled), _keys.size() - 2);
    const float local = static_cast<float>(scaled - static_cast<double>(index));
    _setter(_start + _keys[index] * (1.0f - local) + _keys[index + 1] * local);
}

void ShakeTween::Release() {
    _getter = nullptr;
    _setter = nullptr;
    _keys.clear();
}

}  // namespace Engine
