/*
 * Creates a particle effect on demand and passes play and stop on to it. Both go through VFX(),
 * the one place that sets the cached pointer, together with its alive token.
 */
#include "game/presentation/LazyParticleSystem.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"

namespace Zorbit {

void LazyParticleSystem::Play() {
    VFX().Play();
}

void LazyParticleSystem::Stop() {
    VFX().Stop();
}

Engine::ParticleSystem& LazyParticleSystem::VFX() {
    // The token is asked before the pointer is used, since _vfx dangles once the instance is
    // destroyed. A default token reads as not alive.
    if (_vfxAlive.IsAlive()) return *_vfx;
    if (!_template)
        throw std::logic_error("LazyParticleSystem: no template on '" + GetName() + "'");
    Engine::GameObject& made = GetGameObject().GetScene().Instantiate(*_template, &GetTransform());
    Engine::ParticleSystem* vfx = made.GetComponent<Engine::ParticleSystem>();
    if (!vfx) vfx = made.GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!vfx) {
        throw std::logic_error("LazyParticleSystem: the template '" + _template->GetName() +
                               "' has no ParticleSystem");
    }
    _vfx = vfx;
    _vfxAlive = vfx->GetAliveToken();
    return *_vfx;
}

}  // namespace Zorbit
