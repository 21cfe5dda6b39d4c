/*
 * Places the camera rig each frame and runs the scripted overview shots. LateUpdate writes the
 * pose from the followed transform or the runner, so the overview calls first drop the runner, or
 * their own pose would be overwritten. Runner, followed transform, light and camera service are
 * raw pointers, each paired with an alive token that is checked before use.
 */
#include "game/presentation/MainCamera.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tweens.h"
#include "framework/camera/CameraService.h"
#include "game/character/CharacterAgent.h"
#include "game/debug/ConsoleDebugService.h"

namespace Zorbit {

void MainCamera::Awake() {
    SetDefaultLightRotation();
}

void MainCamera::LateUpdate() {
    Engine::Transform& rig = GetTransform();
    if (Engine::Transform* followed = TargetTransform(); followed && CanMoveToTarget) {
        const glm::quat turn = followed->Rotation();
        const glm::vec3 offset = turn * _finalTrackOffset;
        const glm::vec3 at = followed->Position();
        // Only x and z are taken from the followed transform. Example: unrotated at (2, 5, 30)
        // with the default offset (0, 9, -9), the rig stands at (2, 9, 21).
        rig.SetPositionAndRotation({at.x + offset.x, offset.y, at.z + offset.z},
                                   turn * Engine::Quaternion::Euler(_finalTrackRotation));
    }
    // Runs last on purpose: its pose replaces the one set above.
    if (CharacterAgent* agent = Target()) LookTo(agent->CurrentSample(), _offset, _rotation);
}

void MainCamera::SetTarget(CharacterAgent* agent) {
    _target = agent;
    _targetAlive = agent ? agent->GetAliveToken() : Engine::AliveToken();
}

CharacterAgent* MainCamera::Target() const {
    return _targetAlive.IsAlive() ? _target : nullptr;
}

void MainCamera::SetTargetTransform(Engine::Transform* transform) {
    _targetTransform = transform;
    // A transform's life is tracked through the token of the game object that owns it.
    _targetTransformAlive =
        transform ? transform->GetGameObject().GetAliveToken() : Engine::AliveToken();
}

Engine::Transform* MainCamera::TargetTransform() const {
    return _targetTransformAlive.IsAlive() ? _targetTransform : nullptr;
}

bool MainCamera::OverviewArena(const Engine::SplinePath& spline) {
    if (!_overviewArena && !ConsoleDebugService::LevelendOverview) return false;
    // Without this the next LateUpdate would put the rig back on the runner.
    SetTarget(nullptr);
    LookTo(spline.Sample(1.0f), _overviewOffset, _overviewRotation);
    return true;
}

Engine::SequencePtr MainCamera::OverviewSpline(const Engine::SplinePath& spline) {
    // Returns a real, empty sequence instead of null, so callers can use the result the same way
    // in both cases.
    if (!_overviewLevel && !ConsoleDebugService::TrackOverview) return Engine::Tweens::Sequence();

    CharacterAgent* agent = Target();
    // Taken before the runner is let go, because he may be destroyed during the flight and the raw
    // pointer alone could not tell.
    const Engine::AliveToken agentAlive = agent ? agent->GetAliveToken() : Engine::AliveToken();
    SetTarget(nullptr);

    // The level (and its track) may be rebuilt while the fly-over plays.
    auto path = std::make_shared<const Engine::SplinePath>(spline);
    auto sequence = Engine::Tweens::Sequence();
    // The value runs from 1 down to 0, thus from the spline's end to its start. The lambda shares
    // ownership of the copied path.
    sequence->Append(Engine::Tweens::Virtual(1.0f, 0.0f, _overviewDuration, [this, path](float v) {
        LookTo(path->Sample(v), _overviewOffset, _overviewRotation);
    }));
    if (agent) {
        // Computed once, now: the glide aims at a fixed pose even if the runner moves meanwhile.
        const Framing run = GetTransformFor(agent->CurrentSample(), _offset, _rotation);
        sequence->Append(CameraService().MoveToAnimated(run.Position, run.Rotation, _resetDuration,
                                                        Engine::Ease::OutCubic));
    }
    // Added without a runner too, and then sets a null target. It replaces a target that was set
    // during the flight.
    sequence->AppendCallback(
        [this, agent, agentAlive] { SetTarget(agentAlive.IsAlive() ? agent : nullptr); });
    // The callbacks capture this, so the sequence must not outlive the rig's object.
    sequence->SetLink(GetGameObject());
    return sequence;
}

MainCamera::Framing MainCamera::GetTransformFor(const Engine::SplineSample& sample,
                                                const glm::vec3& offset,
                                                const glm::vec3& rotation) {
    // Example: an unrotated sample at (0, 0, 10) with the default run offset (0, 9.5, -9) gives
    // the position (0, 9.5, 1).
    return {sample.position + sample.rotation * offset,
            sample.rotation * Engine::Quaternion::Euler(rotation)};
}

void MainCamera::LookTo(const Engine::SplineSample& sample, const glm::vec3& offset,
                        const glm::vec3& rotation) {
    const Framing framing = GetTransformFor(sample, offset, rotation);
    GetTransform().SetPositionAndRotation(framing.Position, framing.Rotation);
}

void MainCamera::SetBackgroundData(const Level::BackgroundData& data) {
    CameraService().Camera().backgroundColor = data.Color;
}

void MainCamera::SetLightRotation(const glm::quat& rotation) {
    if (Engine::Light* light = Light()) light->GetTransform().SetRotation(rotation);
}

void MainCamera::SetDefaultLightRotation() {
    if (Engine::Light* light = Light()) {
        light->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(_lightRotation));
    }
}

Engine::Light* MainCamera::Light() {
    // Searches again after the light was destroyed, and on every call while none is found.
    if (!_lightAlive.IsAlive()) {
        _light = GetGameObject().GetComponentInChildren<Engine::Light>(true);
        _lightAlive = _light ? _light->GetAliveToken() : Engine::AliveToken();
    }
    return _lightAlive.IsAlive() ? _light : nullptr;
}

DEZ::CameraService& MainCamera::CameraService() {
    if (!_cameraServiceAlive.IsAlive()) {
        _cameraService = GetGameObject().GetComponentInChildren<DEZ::CameraService>(true);
        if (!_cameraService) throw std::logic_error("MainCamera: no CameraService on the rig");
        _cameraServiceAlive = _cameraService->GetAliveToken();
    }
    return *_cameraService;
}

}  // namespace Zorbit
