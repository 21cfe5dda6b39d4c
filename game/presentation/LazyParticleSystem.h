#pragma once
// LazyParticleSystem: a particle effect that is made only when it is first used, so objects that
// may never show their effect do not pay for it.
//
// Contract:
// - `_template` (set with the scene; it must outlive this component) describes the effect. The
//   first Play(), Stop() or VFX() instantiates it as a child of this object, at its origin, and
//   keeps its particle system: the one on the instance's root, else the first below it. Later
//   calls reuse that instance; if it was destroyed meanwhile, the next use makes a new one.
// - Play() / Stop() then play or stop that particle system (Stop lets live particles finish).
// - Using it without a template, or with a template that carries no particle system, is a
//   set-up error (std::logic_error).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
class Template;
}  // namespace Engine

namespace Zorbit {

class LazyParticleSystem : public Engine::Component {
public:
    const Engine::Template* _template = nullptr;

    void Play();
    void Stop();
    Engine::ParticleSystem& VFX();

private:
    Engine::ParticleSystem* _vfx = nullptr;
    Engine::AliveToken _vfxAlive;
};

}  // namespace Zorbit
