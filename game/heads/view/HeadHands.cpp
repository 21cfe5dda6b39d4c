/*
 * Shows, hides and animates a head's hands by tweening two independent things: the scale of the
 * whole object and the rotation of the swing pivot. At most one tween of each kind is kept, and a
 * new one is started only after the old one is killed, so two never pull on the same value. The
 * attack flag decides whether the endless swing owns the pivot; while it is set, single swings are
 * refused. Shots go through a factory and an effect that are looked up when first needed.
 */
#include "game/heads/view/HeadHands.h"

#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/heads/view/HandsVFX.h"
#include "game/levelend/HeadProjectileFactory.h"

namespace Zorbit {

namespace {
// The weapon raised for a blow, about the hand's own x axis, and the time of one swing.
const glm::vec3 kRaised{-75.0f, 0.0f, 20.0f};
constexpr float kSwingTime = 0.18f;
constexpr glm::vec3 kSquashed{0.0f, 1.0f, 0.0f};
}  // namespace

float HeadHands::RechargeTime() const {
    return _rechargeTime;
}

void HeadHands::SetTimings(float showDuration, float rechargeTime) {
    _showDuration = showDuration;
    _rechargeTime = rechargeTime;
}

void HeadHands::Show() {
    if (_scaleTween) {
        _scaleTween->Kill();
        _scaleTween.reset();
    }
    GetGameObject().SetActive(true);
    SetAttackPartsVisible(false);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void HeadHands::Hide() {
    if (_scaleTween) {
        _scaleTween->Kill();
        _scaleTween.reset();
    }
    GetGameObject().SetActive(false);
}

Engine::TweenPtr HeadHands::ShowAnimate() {
    Show();
    // Must follow Show, which kills the old scale tween and sets the scale to 1; the growth would
    // otherwise have nothing to cover.
    GetTransform().SetLocalScale(kSquashed);
    _scaleTween = Engine::Tweens::Scale(GetTransform(), 1.0f, _showDuration);
    return _scaleTween;
}

Engine::TweenPtr HeadHands::HideAnimate() {
    // A scale tween still growing the hands would work against this one. The squash starts from
    // whatever scale they have now.
    if (_scaleTween) _scaleTween->Kill();
    Engine::GameObject& self = GetGameObject();
    _scaleTween =
        Engine::Tweens::Scale(GetTransform(), kSquashed, _showDuration)->OnComplete([&self] {
            self.SetActive(false);
        });
    return _scaleTween;
}

void HeadHands::SetAttackPartsVisible(bool visible) {
    for (Engine::GameObject* part : _showForAttack) part->SetActive(visible);
}

void HeadHands::KillSwing() {
    if (_swing) {
        _swing->Kill();
        _swing.reset();
    }
    // Rest is taken to be the identity rotation, so a swing cut short leaves no tilt for the next
    // one to start from.
    if (_swingPivot) _swingPivot->SetLocalRotation(Engine::Quaternion::Identity);
}

void HeadHands::PlayAttack() {
    SetAttackPartsVisible(true);
    // A repeated call while attacking keeps the running swing instead of restarting it from rest.
    if (_attack) return;
    _attack = true;
    KillSwing();
    if (!_swingPivot) return;
    // One way takes 0.36 s, so a full back and forth takes 0.72 s. It repeats until KillSwing.
    _swing = Engine::Tweens::LocalRotate(*_swingPivot, kRaised, kSwingTime * 2.0f)
                 ->SetEase(Engine::Ease::InOutSine)
                 ->SetLoops(-1, Engine::LoopType::Yoyo);
}

void HeadHands::StopAttack() {
    SetAttackPartsVisible(false);
    _attack = false;
    KillSwing();
}

void HeadHands::PlayAttackTrigger() {
    SetAttackPartsVisible(true);
    if (_attack || !_swingPivot) return;  // the looping swing already shows blows
    KillSwing();
    auto swing = Engine::Tweens::Sequence();
    swing->Append(Engine::Tweens::LocalRotate(*_swingPivot, kRaised, kSwingTime)
                      ->SetEase(Engine::Ease::OutQuad));
    // The return takes 0.27 s after a raise of 0.18 s, 0.45 s in all.
    swing->Append(Engine::Tweens::LocalRotate(*_swingPivot, glm::vec3(0.0f), kSwingTime * 1.5f)
                      ->SetEase(Engine::Ease::OutBack));
    swing->SetLink(GetGameObject());
    _swing = swing;
}

void HeadHands::SpawnProjectile(Head& head, std::function<void(Head&)> onHit) {
    auto* factory = GetGameObject().GetComponent<HeadProjectileFactory>();
    if (!factory) {
        factory = &GetGameObject().AddComponent<HeadProjectileFactory>();
        factory->_spawnPoint = _spawnPoint;
    }
    factory->SpawnProjectile(head, std::move(onHit));
    // The flag records the search itself, so hands without the effect are not searched again on
    // each shot.
    if (!_handsVFXLooked) {
        _handsVFX = GetGameObject().GetComponent<HandsVFX>();
        _handsVFXLooked = true;
    }
    if (_handsVFX) _handsVFX->PlayShoot();
}

}  // namespace Zorbit
