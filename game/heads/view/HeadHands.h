#pragma once
// HeadHands: the hands (and the weapon in them) a head shows at one evolution stage above 0.
//
// Contract:
// - Show(): the object is active, the attack-only parts hidden, the local scale 1. Hide():
//   the object is inactive.
// - ShowAnimate(): Show, then a squashed start (scale (0, 1, 0)) growing back to 1 over the show
//   duration; HideAnimate(): squashing to (0, 1, 0) over the show duration, then inactive. Both
//   tweens are linked to the hands' object and handed back (a sequence may take them).
// - The attack pose stands in for an animator with a bool "Attack" and a trigger
//   "AttackTrigger": PlayAttack shows the attack-only parts and swings the weapon back and forth
//   until StopAttack, which hides them and puts the weapon back at rest; PlayAttackTrigger shows
//   them and swings once.
// - SpawnProjectile fires one projectile through the HeadProjectileFactory on the hands' object
//   (one with the built-in shot is added on the first shot when the look has none); `onHit`
//   runs with the target when the projectile reaches it, never if the target is destroyed
//   first. Shots leave from the spawn point set with the look (the weapon's muzzle), else from
//   the factory's own place; then the hands' shoot effect plays if they have a HandsVFX
//   (found on the first shot).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zorbit {

class HandsVFX;
class Head;

class HeadHands : public Engine::Component {
public:
    // Seconds between two shots of a ranged head.
    float RechargeTime() const;

    void Show();
    void Hide();
    Engine::TweenPtr ShowAnimate();
    Engine::TweenPtr HideAnimate();
    void PlayAttack();
    void PlayAttackTrigger();
    void StopAttack();
    // Fires one projectile from these hands at `head`; `onHit` runs when it lands.
    void SpawnProjectile(Head& head, std::function<void(Head&)> onHit);

    // Set while the look is built.
    void SetTimings(float showDuration, float rechargeTime);
    void SetShowForAttack(std::vector<Engine::GameObject*> parts) {
        _showForAttack = std::move(parts);
    }
    // The transform the attack swings (the weapon hand); none: the pose only shows the parts.
    void SetSwingPivot(Engine::Transform* pivot) { _swingPivot = pivot; }
    // Where shots leave a factory made on the first shot.
    void SetSpawnPoint(Engine::Transform* point) { _spawnPoint = point; }

    float ShowDuration() const { return _showDuration; }
    // The "Attack" bool of the pose.
    bool IsAttacking() const { return _attack; }

private:
    void SetAttackPartsVisible(bool visible);
    void KillSwing();

    float _showDuration = 0.25f;
    float _rechargeTime = 1.0f;
    std::vector<Engine::GameObject*> _showForAttack;
    Engine::Transform* _swingPivot = nullptr;
    Engine::Transform* _spawnPoint = nullptr;
    HandsVFX* _handsVFX = nullptr;
    bool _handsVFXLooked = false;
    bool _attack = false;
    Engine::TweenPtr _swing;
    Engine::TweenPtr _scaleTween;
};

}  // namespace Zorbit
