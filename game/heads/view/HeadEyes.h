#pragma once
// HeadEyes: a head's eyes. They rest (looking straight ahead) until the runner's eye point is in
// the eye area, follow it while it stays there, and blink for the head's whole life.
//
// Contract:
// - The eye target is the runner's eye point, taken in Construct from the container's
//   CharcterService (Character::EyeTarget()). Without a bound service, a runner or an eye point
//   the target is missing and the eyes stay at rest.
// - Awake starts the state machine in Idle and the blinking. Idle sets every eye's local
//   rotation to identity and, with a target, checks every frame whether it is in the eye area;
//   Looking turns every eye to the target every frame and goes back to Idle once it has left.
// - Eye area: in front of this object (positive dot product of its forward with the direction
//   to the target) at a distance within `_minMaxDistance`, both ends included.
// - Blinking: wait 1 to 2 s at random, close over 0.2 s, open over 0.2 s, again and again; an
//   eye's local scale y is its scale x times (1 - p) with p running 0 -> 1 -> 0. The blinking
//   tweens are linked to this object; the state machine is disposed when it is destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "framework/statemachine/StateMachine.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class HeadEyes : public Engine::Component, public Engine::IInjectable {
public:
    enum class EyesState : std::int32_t { Idle = 0, Looking = 1 };

    glm::vec2 _minMaxDistance{1.0f, 10.0f};
    std::vector<Engine::Transform*> _eyes;

    void Construct(Engine::DiContainer& container) override;

    // Sets (or clears) the eye target directly; Construct does it from the runner.
    void SetEyeTarget(Engine::Transform* target);
    Engine::Transform* EyeTarget() const;
    // Idle before Awake.
    EyesState CurrentState() const;
    bool IsInEyeArea(const glm::vec3& worldPoint) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnterIdle(DEZ::IStateMachineTransitor<EyesState>& machine,
                   Engine::CompositeDisposable& composite);
    void EnterLooking(DEZ::IStateMachineTransitor<EyesState>& machine,
                      Engine::CompositeDisposable& composite);
    void BlinkLoop();
    void SetEyesClosed(float p);

    Engine::Transform* _eyeTarget = nullptr;
    Engine::AliveToken _eyeTargetAlive;
    std::unique_ptr<DEZ::StateMachine<EyesState>> _stateMachine;
    Engine::TweenPtr _blink;
};

const char* ToString(HeadEyes::EyesState state);

}  // namespace Zorbit
