/*
 * Keeps one gun model under a container, rolls it as the agent's sideways factor changes and spins
 * a separate rotator on a boost. ChangeGun stores each new model with its alive token, and the
 * tilt reaches the model through CurrentGun, which tests that token first.
 */
#include "game/shooting/WaterGunView.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "game/character/CharacterAgent.h"

namespace Zorbit {

void WaterGunView::Awake() {
    if (!_characterAgent) return;
    _subscriptions.Add(
        _characterAgent->OffsetFactor().Subscribe([this](float factor) { Tilt(factor); }));
}

void WaterGunView::OnDestroy() {
    _subscriptions.Dispose();
}

Engine::Transform* WaterGunView::CurrentGun() const {
    return _currentGunAlive ? _currentGun : nullptr;
}

void WaterGunView::ChangeGun(const Engine::Template& gunTemplate) {
    // Without a container the model hangs directly under this view.
    Engine::Transform* parent = _gunContainer ? _gunContainer : &GetTransform();
    Engine::GameObject& made = GetGameObject().GetScene().Instantiate(gunTemplate, parent);
    Engine::Transform& model = made.GetTransform();
    if (Engine::Transform* old = CurrentGun()) {
        // Tilt writes the roll only when the factor changes, so without this copy a new model
        // would stand untilted until the next change.
        model.SetLocalRotation(old->LocalRotation());
        Engine::Destroy(old->GetGameObject());
    }
    _currentGun = &model;
    _currentGunAlive = made.GetAliveToken();
}

void WaterGunView::Tilt(float offsetFactor) {
    Engine::Transform* gun = CurrentGun();
    if (!gun) return;
    const glm::vec3 euler = gun->EulerAngles();
    // With the default 25, a factor of 0.5 gives a roll of -12.5 degrees.
    gun->SetEulerAngles({euler.x, euler.y, -_rotateAnge * offsetFactor});
}

void WaterGunView::AnimateBoost(bool isPositive) {
    if (_gunTween && _gunTween->IsActive()) {
        // Killing alone would leave the rotator part-way round, and the next spin would start from
        // there.
        _gunTween->Rewind();
        _gunTween->Kill();
    }
    _gunTween = nullptr;
    if (!_gunRotator) return;
    _gunTween =
        Engine::Tweens::LocalRotate(*_gunRotator, {0.0f, isPositive ? 360.0f : -360.0f, 0.0f},
                                    _animationDuration, Engine::RotateMode::FastBeyond360);
}

void WaterGunView::Hide() {
    if (_gunRotator) _gunRotator->GetGameObject().SetActive(false);
}

void WaterGunView::Show() {
    if (_gunRotator) _gunRotator->GetGameObject().SetActive(true);
}

}  // namespace Zorbit
