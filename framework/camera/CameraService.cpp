/*
 * Places, tweens and shakes the view through two transforms reached by one cached camera lookup.
 * Moves act on CameraParent and the shake on the camera itself, so with a parent present both can
 * run together without writing the same transform. The cache is a raw pointer that counts only
 * while its alive token does.
 */
#include "framework/camera/CameraService.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/camera/CameraConstantWidth.h"

namespace DEZ {

Engine::Camera& CameraService::Camera() {
    if (!_cameraAlive.IsAlive()) {
        camera = GetGameObject().GetComponentInChildren<Engine::Camera>(true);
        if (!camera) camera = Engine::Camera::Main();
        if (!camera) {
            throw std::logic_error("CameraService: no camera under the rig and no main camera");
        }
        // Taken only once a camera is found: a failed lookup throws above with the token still
        // dead, so the next call searches again.
        _cameraAlive = camera->GetAliveToken();
    }
    return *camera;
}

DEZ::CameraConstantWidth* CameraService::CameraConstantWidth() {
    return Camera().GetGameObject().GetComponent<DEZ::CameraConstantWidth>();
}

Engine::Transform& CameraService::CameraParent() {
    Engine::Transform& cameraTransform = Camera().GetTransform();
    Engine::Transform* parent = cameraTransform.GetParent();
    return parent ? *parent : cameraTransform;
}

void CameraService::MoveTo(const Engine::Transform& transform) {
    MoveTo(transform.Position(), transform.Rotation());
}

void CameraService::MoveTo(const glm::vec3& position, const glm::quat& rotation) {
    CameraParent().SetPositionAndRotation(position, rotation);
}

// The camera's rotation is set after the rig has moved. With no parent, both calls land on the
// camera's own transform, which then receives position and rotation alike.
void CameraService::MoveTo(const glm::vec3& position, const glm::vec3& eulerAngles) {
    CameraParent().SetPosition(position);
    Camera().GetTransform().SetRotation(Engine::Quaternion::Euler(eulerAngles));
}

Engine::SequencePtr CameraService::MoveToAnimated(const Engine::Transform& transform, float time,
                                                  Engine::Ease ease) {
    return MoveToAnimated(transform.Position(), transform.Rotation(), time, ease);
}

Engine::SequencePtr CameraService::MoveToAnimated(const glm::vec3& position,
                                                  const glm::quat& rotation, float time,
                                                  Engine::Ease ease) {
    Engine::Transform& rig = CameraParent();
    auto move = Engine::Tweens::Move(rig, position, time);
    // Linear parts leave `ease` on the sequence as the only curve; easing here too would bend the
    // progress twice.
    move->SetEase(Engine::Ease::Linear);
    auto turn = Engine::Tweens::RotateQuaternion(rig, rotation, time);
    turn->SetEase(Engine::Ease::Linear);
    // Inserting both at 0 overlaps them: with a `time` of 2 the sequence lasts 2 seconds, where
    // appending would take 4.
    return Engine::Tweens::Sequence()
        ->Insert(0.0f, move)
        ->Insert(0.0f, turn)
        ->SetEase(ease)
        ->SetLink(rig.GetGameObject());
}

std::shared_ptr<Engine::ShakeTween> CameraService::Shake(float duration, float strength) {
    // Runs before the new tween is created, so the next shake starts from the rest position and
    // not from a shaken offset. A tween that already ended is still held here, hence the activity
    // check.
    if (_shakeTween && _shakeTween->IsActive()) _shakeTween->Kill(true);
    _shakeTween =
        Engine::Tweens::ShakePosition(Camera().GetTransform(), duration, strength, 10, 90.0f, true);
    return _shakeTween;
}

}  // namespace DEZ
