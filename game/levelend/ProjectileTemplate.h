#pragma once
// DefaultProjectileTemplate: the built-in shot of ranged heads: a small glowing orb carrying a
// Projectile of kDefaultProjectileSpeed. Made once per process; its mesh and material are
// shared by every shot.

namespace Engine {
class Template;
}

namespace Zorbit {

inline constexpr float kDefaultProjectileSpeed = 12.0f;  // units per second

const Engine::Template& DefaultProjectileTemplate();

}  // namespace Zorbit
