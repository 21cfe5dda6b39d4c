/*
 * Turns a template into a flying shot by instantiating it in the factory's scene and then handing
 * target and callback to the Projectile found in it.
 */
#include "game/levelend/HeadProjectileFactory.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/levelend/ProjectileTemplate.h"

namespace Zorbit {

Projectile* HeadProjectileFactory::SpawnProjectile(Head& head, Projectile::HitCallback callback) {
    const Engine::Transform& at = _spawnPoint ? *_spawnPoint : GetTransform();
    const Engine::Template& source =
        _projectileTemplate ? *_projectileTemplate : DefaultProjectileTemplate();
    Engine::GameObject& shot =
        GetGameObject().GetScene().Instantiate(source, at.Position(), at.Rotation());
    Projectile* projectile = shot.GetComponentInChildren<Projectile>(true);
    // Setup is what starts the flight, so it has to follow the spawn, which fixes the starting
    // height.
    if (projectile) projectile->Setup(head, std::move(callback));
    return projectile;
}

}  // namespace Zorbit
