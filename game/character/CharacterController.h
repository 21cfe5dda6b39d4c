#pragma once
// CharacterController: turns time into the runner's forward progress and finger movement into
// his sideways offset, from StartControl to FinishControl.
//
// Contract:
// - StartControl(screenPos) starts a control period (ending a running one first): the forward
//   speed factor becomes 1 and screenPos is the last touch point. Then every TouchStarted only
//   moves the last touch point there; every Touched moves the runner sideways by
//   dx / (ScreenArea() * screen width in pixels) * _horizontalSpeed, dx being the finger's x
//   minus the last touch point's x, and makes the finger's position the last touch point. So a
//   slide across the whole steering area moves `_horizontalSpeed` world units on any screen;
//   vertical movement is ignored; lifting the finger leaves the offset where it is. Every frame
//   (the reactive every-update stream) the agent moves forward ForwardSpeed() * the frame's
//   scaled delta time and places the body.
// - FinishControl() ends the period at once; without one it does nothing.
// - ForwardSpeed() lies between the tuned "F_SPEED_MIN" and "F_SPEED_MAX" at the speed factor,
//   clamped to 0..1. ScreenArea() is `_screenArea`. While the debug console's
//   OverrideControlParameters is on, its PlayerSpeed is the forward speed and the steering area
//   runs from 1 screen width at ScreenSensitivity 0 to 0.01 at 1 (clamped to 0..1).
// - Destroying the controller ends a running period.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/CompositeDisposable.h"

namespace DEZ {
class IInputService;
}

namespace Zorbit {

class CharacterAgent;
class DVRWrapper;

class CharacterController : public Engine::Component, public Engine::IInjectable {
public:
    // Set with the scene.
    float _horizontalSpeed = 6.0f;  // sideways world units per full sweep of the steering area
    float _screenArea = 0.8f;       // steering area width as a fraction of the screen width
    CharacterAgent* _agent = nullptr;

    void Construct(Engine::DiContainer& container) override;

    float ForwardSpeed() const;
    float ScreenArea() const;
    void SetForwardSpeedFactor(float factor) { _forwardSpeedFactor = factor; }
    float ForwardSpeedFactor() const { return _forwardSpeedFactor; }

    void StartControl(const glm::vec3& screenPos);
    void FinishControl();
    bool IsControlled() const { return _composite.has_value(); }

private:
    void Steer(const glm::vec3& position);

    DEZ::IInputService* _input = nullptr;
    DVRWrapper* _dvr = nullptr;
    std::optional<Engine::CompositeDisposable> _composite;
    float _forwardSpeedFactor = 1.0f;
    glm::vec3 _lastTouch{0.0f};
};

}  // namespace Zorbit
