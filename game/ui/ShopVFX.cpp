/*
 * Restarts the poof particles on each call, or does nothing when no effect is set.
 */
#include "game/ui/ShopVFX.h"

#include "engine/render/ParticleSystem.h"

namespace Zorbit {

void ShopVFX::PlayPoof() {
    if (!_poofEffect) return;
    _poofEffect->Stop();
    _poofEffect->Play();
}

}  // namespace Zorbit
