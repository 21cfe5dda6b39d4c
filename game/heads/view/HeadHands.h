#pragma once
// HeadHands: the hands (and the weapon in them) a head shows at one evolution stage above 0.

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Zorbit {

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
    // Fires one projectile from these hands for `head`; `onHit` runs when it lands.
    void SpawnProjectile(Head& head, std::function<void()> onHit);
};

}  // namespace Zorbit
