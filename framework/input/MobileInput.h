#pragma once
// MobileInput: the touch-screen adapter. It keeps a copy of the first touch the engine reports.
//
// - ProcessTouch: when the engine's pointer has a touch this frame (any phase, its Ended or
//   Canceled frame included), copy it and return true; otherwise return false and keep the old
//   copy. The engine's pointer is already the first finger: a second finger never takes over
//   (engine/input/TouchAdapter.h).
// - Phase, Position, Delta come from the copy; PointerOverUI asks the event system about the
//   copy's finger id.
// It reads the input system and event system the InputService was given, on the same terms.

#include "engine/input/PointerState.h"
#include "framework/input/IDeviceInput.h"
#include "framework/input/UiPointerQuery.h"

namespace Engine {
class EventSystem;
class InputSystem;
}  // namespace Engine

namespace DEZ {

class MobileInput final : public IDeviceInput {
public:
    MobileInput(const Engine::InputSystem& input, Engine::EventSystem* events);

    bool ProcessTouch() override;
    bool PointerOverUI() const override;
    TouchPhase Phase() const override;
    glm::vec3 Position() const override;
    glm::vec3 Delta() const override;

private:
    const Engine::InputSystem& _input;
    UiPointerQuery _ui;
    Engine::PointerState _touch;
};

}  // namespace DEZ
