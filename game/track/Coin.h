#pragma once
// Coin: a coin on the track (picked up by the runner's trigger) or released by a flask or a
// chest. It spins while it waits and glows; the coins collector makes it fly to the money label.
//
// Contract:
// - On awake the view turns about the vertical axis, one full turn per _rotationDuration
//   seconds, linear, looping for ever and killed with the coin; the glow effect plays.
// - StartFlying() disables the coin's collider (so it cannot be picked up again), stops the
//   glow and plays the burst and the trail. It happens once: later calls change nothing, and
//   IsFlying() tells a collector that the coin is already on its way.
// - The three effects are small particle systems made on first use as children of the coin,
//   so they end with it.

#include "engine/core/Component.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Zorbit {

class Coin : public Engine::Component {
public:
    // Set with the template.
    Engine::Transform* _view = nullptr;
    float _rotationDuration = 1.5f;

    void StartFlying();
    bool IsFlying() const { return _flying; }

protected:
    void Awake() override;

private:
    Engine::ParticleSystem& ExplodeVFX();
    Engine::ParticleSystem& GlowVFX();
    Engine::ParticleSystem& TrailVFX();

    Engine::ParticleSystem* _explodeVFX = nullptr;
    Engine::ParticleSystem* _glowVFX = nullptr;
    Engine::ParticleSystem* _trailVFX = nullptr;
    bool _flying = false;
};

}  // namespace Zorbit
