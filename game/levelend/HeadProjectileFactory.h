#pragma once
// HeadProjectileFactory: makes the projectiles of a head's hands.
//
// Contract:
// - SpawnProjectile(head, callback) instantiates the projectile template at the spawn point's
//   world position and rotation, as a root object of the scene (a shot does not follow the
//   hands once it has left them), and sets it up for `head` with `callback`. It returns the
//   projectile (null when the template carries none).
// - Without a spawn point the factory's own transform is the spawn point; without a template
//   it uses the game's built-in shot (DefaultProjectileTemplate).

#include "engine/core/Component.h"
#include "game/levelend/Projectile.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Zorbit {

class HeadProjectileFactory : public Engine::Component {
public:
    Engine::Transform* _spawnPoint = nullptr;
    const Engine::Template* _projectileTemplate = nullptr;

    Projectile* SpawnProjectile(Head& head, Projectile::HitCallback callback);
};

}  // namespace Zorbit
