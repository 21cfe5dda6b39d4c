/*
 * Runs a control period as three subscriptions kept in one disposable: touch starts and touch
 * moves drive the sideways offset, the per-frame stream drives forward progress. Whether that
 * disposable exists is also what marks a period as running. Construct has to come before
 * StartControl, since the callbacks read the services it resolves.
 */
#include "game/character/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Mathf.h"
#include "engine/rx/Observable.h"
#include "framework/input/IInputService.h"
#include "game/character/CharacterAgent.h"
#include "game/debug/ConsoleDebugService.h"
#include "game/storage/DVRWrapper.h"

namespace Zorbit {

void CharacterController::Construct(Engine::DiContainer& container) {
    _input = &container.Resolve<DEZ::IInputService>();
    _dvr = &container.Resolve<DVRWrapper>();
}

float CharacterController::ForwardSpeed() const {
    if (ConsoleDebugService::OverrideControlParameters) return ConsoleDebugService::PlayerSpeed;
    return Engine::Mathf::Lerp(static_cast<float>(_dvr->SpeedMin()),
                               static_cast<float>(_dvr->SpeedMax()), _forwardSpeedFactor);
}

float CharacterController::ScreenArea() const {
    if (ConsoleDebugService::OverrideControlParameters) {
        return Engine::Mathf::Lerp(1.0f, 0.01f, ConsoleDebugService::ScreenSensitivity);
    }
    return _screenArea;
}

void CharacterController::StartControl(const glm::vec3& screenPos) {
    // Ends a running period first, so that its subscriptions don't stay beside the new ones and
    // move the runner twice a frame.
    FinishControl();
    Engine::CompositeDisposable& composite = _composite.emplace();
    _forwardSpeedFactor = 1.0f;
    _lastTouch = screenPos;
    composite.Add(_input->TouchStarted().Subscribe(
        [this](DEZ::IDeviceInputData* data) { _lastTouch = data->Position(); }));
    composite.Add(_input->Touched().Subscribe(
        [this](DEZ::IDeviceInputData* data) { Steer(data->Position()); }));
    composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this] {
        _agent->MoveForward(ForwardSpeed() * Engine::Time::DeltaTime());
        _agent->UpdatePosition();
    }));
}

void CharacterController::FinishControl() {
    if (!_composite) return;
    _composite->Dispose();
    _composite.reset();
}

void CharacterController::Steer(const glm::vec3& position) {
    const float dx = position.x - _lastTouch.x;
    // Stored before the area check, so a move dropped there doesn't return as a jump in the next
    // one.
    _lastTouch = position;
    const float area = ScreenArea() * static_cast<float>(_input->ScreenSize().x);
    if (area <= 0.0f) return;
    // On a 1000 pixel screen with area 0.8, a 200 pixel slide gives 200 / 800 * 6 = 1.5 units.
    _agent->MoveSide(dx / area * _horizontalSpeed);
}

}  // namespace Zorbit
