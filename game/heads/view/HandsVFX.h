#pragma once
// HandsVFX: the shoot effect of a ranged head's hands, a short flash and spray at the weapon's
// muzzle as a shot leaves it.
//
// Contract:
// - PlayShoot() starts a fresh burst on every call and leaves the last one's particles to
//   finish. The effect is a child of the muzzle (of this object without one), made on the first
//   shot, tinted by SetColor, and reused afterwards.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Zorbit {

class HandsVFX : public Engine::Component {
public:
    // Set while the look is built.
    void SetMuzzle(Engine::Transform* muzzle) { _muzzle = muzzle; }
    void SetColor(const glm::vec4& color) { _color = color; }

    void PlayShoot();
    // The effect once a shot has made it, else null.
    Engine::ParticleSystem* ShootEffect() const { return _shootEffect; }

private:
    Engine::Transform* _muzzle = nullptr;
    glm::vec4 _color{0.5f, 0.95f, 1.0f, 1.0f};
    Engine::ParticleSystem* _shootEffect = nullptr;
};

}  // namespace Zorbit
