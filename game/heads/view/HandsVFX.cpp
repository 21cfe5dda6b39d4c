/*
 * Plays a tinted particle burst, building it at the first shot; a muzzle or colour set after that
 * shot no longer changes it.
 */
#include "game/heads/view/HandsVFX.h"

#include "engine/render/ParticleSystem.h"
#include "game/heads/view/HeadVFXRecipes.h"

namespace Zorbit {

void HandsVFX::PlayShoot() {
    if (!_shootEffect) {
        _shootEffect = &MakeHeadEffect(_muzzle ? *_muzzle : GetTransform(), ShootEffectRecipe());
        _shootEffect->main.startColor =
            Engine::MinMaxColor::Between(_color, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    }
    _shootEffect->Stop();
    _shootEffect->Play();
}

}  // namespace Zorbit
