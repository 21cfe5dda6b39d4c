/*
 * Turns the eyes toward a target point and blinks them, as two independent activities started in
 * Awake. A two-state machine tests the target every frame and changes state when it enters or
 * leaves the eye area, while BlinkLoop schedules itself again after every blink. They do not
 * disturb each other, because one writes rotations and the other scales.
 */
#include "game/heads/view/HeadEyes.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tweens.h"
#include "game/character/Character.h"
#include "game/character/CharcterService.h"

namespace Zorbit {

namespace {
constexpr float kBlinkPhase = 0.2f;
}  // namespace

const char* ToString(HeadEyes::EyesState state) {
    switch (state) {
        case HeadEyes::EyesState::Idle: return "Idle";
        case HeadEyes::EyesState::Looking: return "Looking";
    }
    return "?";
}

void HeadEyes::Construct(Engine::DiContainer& container) {
    CharcterService* service = container.TryResolve<CharcterService>();
    Character* runner = service ? service->Character() : nullptr;
    SetEyeTarget(runner ? runner->EyeTarget() : nullptr);
}

void HeadEyes::SetEyeTarget(Engine::Transform* target) {
    _eyeTarget = target;
    // The token belongs to the target's game object, so EyeTarget() can return null once that
    // object is destroyed instead of a dangling pointer.
    _eyeTargetAlive = target ? target->GetGameObject().GetAliveToken() : Engine::AliveToken();
}

Engine::Transform* HeadEyes::EyeTarget() const {
    return _eyeTargetAlive.IsAlive() ? _eyeTarget : nullptr;
}

HeadEyes::EyesState HeadEyes::CurrentState() const {
    return _stateMachine && !_stateMachine->IsDisposed() ? _stateMachine->CurrentKey()
                                                         : EyesState::Idle;
}

bool HeadEyes::IsInEyeArea(const glm::vec3& worldPoint) const {
    const Engine::Transform& self = GetTransform();
    const glm::vec3 toTarget = worldPoint - self.Position();
    // Also rejects points exactly beside the head and its own position. With forward along +z, an
    // offset of (3, 0, 4) gives 4 and a distance of 5, inside the default 1 to 10.
    if (glm::dot(self.Forward(), toTarget) <= 0.0f) return false;
    const float distance = glm::length(toTarget);
    return distance >= _minMaxDistance.x && distance <= _minMaxDistance.y;
}

void HeadEyes::Awake() {
    _stateMachine = DEZ::StateMachine<EyesState>::Create();
    _stateMachine
        ->Bind(EyesState::Idle,
               [this](auto& machine, auto& composite) { EnterIdle(machine, composite); })
        .Bind(EyesState::Looking,
              [this](auto& machine, auto& composite) { EnterLooking(machine, composite); })
        .StartFrom(EyesState::Idle);
    BlinkLoop();
}

void HeadEyes::OnDestroy() {
    if (_stateMachine) _stateMachine->Dispose();
}

void HeadEyes::EnterIdle(DEZ::IStateMachineTransitor<EyesState>& machine,
                         Engine::CompositeDisposable& composite) {
    for (Engine::Transform* eye : _eyes) eye->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The target has to be set before Idle is entered for the frame check to run.
    if (!EyeTarget()) return;
    composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this, &machine] {
        Engine::Transform* target = EyeTarget();
        if (target && IsInEyeArea(target->Position())) machine.EnterTo(EyesState::Looking);
    }));
}

void HeadEyes::EnterLooking(DEZ::IStateMachineTransitor<EyesState>& machine,
                            Engine::CompositeDisposable& composite) {
    if (!EyeTarget()) return;
    composite.Add(Engine::Observable<>::EveryUpdate().Subscribe([this, &machine] {
        Engine::Transform* target = EyeTarget();
        if (!target || !IsInEyeArea(target->Position())) {
            machine.EnterTo(EyesState::Idle);
            // Leaves before the eyes are turned: the target may be null here, and Idle sets its
            // own rotation.
            return;
        }
        const glm::vec3 point = target->Position();
        for (Engine::Transform* eye : _eyes) eye->LookAt(point);
    }));
}

void HeadEyes::SetEyesClosed(float p) {
    for (Engine::Transform* eye : _eyes) {
        glm::vec3 scale = eye->LocalScale();
        // Derives the height from x, not from the current y, so repeated calls do not add up and p
        // = 0 gives y = x again; p = 0.25 gives three quarters of x.
        scale.y = scale.x * (1.0f - p);
        eye->SetLocalScale(scale);
    }
}

void HeadEyes::BlinkLoop() {
    auto close = Engine::Tweens::Virtual(0.0f, 1.0f, kBlinkPhase, [this](float p) {
                     SetEyesClosed(p);
                 })->SetEase(Engine::Ease::Linear);
    auto open = Engine::Tweens::Virtual(1.0f, 0.0f, kBlinkPhase, [this](float p) {
                    SetEyesClosed(p);
                })->SetEase(Engine::Ease::Linear);
    auto sequence = Engine::Tweens::Sequence();
    // Building a new sequence per blink draws a new random pause; a pause of 1.5 s makes a cycle
    // of 1.9 s.
    sequence->AppendInterval(Engine::Random::Range(1.0f, 2.0f))
        ->Append(close)
        ->Append(open)
        ->OnComplete([this] { BlinkLoop(); })
        ->SetLink(GetGameObject());
    _blink = sequence;
}

}  // namespace Zorbit
