/*
 * A drag turns the turntable at once and restarts a timeout; when the timeout runs out, a tween
 * carries it back to the start rotation. The delayed call and the return tween follow one another,
 * and each new drag, enable or disable ends whichever is pending, so neither works against a later
 * turn.
 */
#include "game/ui/ShopRoomHeadContainerRotator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

ShopRoomHeadContainerRotator::~ShopRoomHeadContainerRotator() {
    _delta.Dispose();
}

void ShopRoomHeadContainerRotator::Setup(const Engine::Observable<glm::vec2>& delta) {
    _delta.Set(delta.Subscribe([this](const glm::vec2& d) { Turn(d); }));
}

void ShopRoomHeadContainerRotator::Turn(const glm::vec2& delta) {
    // The stream stays subscribed while the room is hidden; deltas that come then are dropped and
    // start no timeout.
    if (!GetGameObject().ActiveInHierarchy()) return;
    KillTweens();
    // At least 1, so a screen width of zero cannot cause a division by zero.
    const float width = static_cast<float>(std::max(1, Engine::Camera::ScreenSize().x));
    // At a sensitivity of 360 a drag across the full width is one full turn: 270 pixels on a 1080
    // pixel screen give -90 degrees.
    const float degrees = -(_settings.RotationSensitivity * delta.x / width);
    Engine::Transform& self = GetTransform();
    self.SetLocalRotation(self.LocalRotation() * Engine::Quaternion::Euler(0.0f, degrees, 0.0f));
    _wait = Engine::Tweens::DelayedCall(_settings.RotationTimeout, [this] {
        // The delayed call has done its work, so its handle is dropped before the return tween
        // takes over as the one to kill.
        _wait.reset();
        _reset = Engine::Tweens::LocalRotateQuaternion(
                     GetTransform(), Engine::Quaternion::Euler(_settings.StartRotation),
                     _settings.ResetDuration)
                     ->SetLink(GetGameObject());
    });
    _wait->SetLink(GetGameObject());
}

void ShopRoomHeadContainerRotator::OnEnable() {
    // A return tween still running would overwrite the snap below with its own value.
    KillTweens();
    GetTransform().SetLocalRotation(Engine::Quaternion::Euler(_settings.StartRotation));
}

void ShopRoomHeadContainerRotator::OnDisable() {
    KillTweens();
}

void ShopRoomHeadContainerRotator::KillTweens() {
    UITweens::Kill(_wait);
    UITweens::Kill(_reset);
}

void ShopRoomHeadContainerRotator::OnDestroy() {
    KillTweens();
    _delta.Dispose();
}

}  // namespace Zorbit
