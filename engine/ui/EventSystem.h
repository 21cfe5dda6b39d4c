#pragma once
// EventSystem: turns the frame's pointer into UI events (see EventHandlers.h for routing).
//
// Contract:
// - With an InputSystem set, it processes that system's pointer once per frame in the
//   FrameEvents Input phase, after the InputSystem took the frame (it subscribes when the input
//   is set, so always after the InputSystem's own handler). Without one, call Process yourself
//   once per frame. It copies the InputSystem's screen size (when set) into root canvases.
// - Before raycasting it rebuilds pending layouts, so input sees this frame's positions.
// - Drags start once the pointer is DragThreshold() canvas units (10 by default, times the
//   canvas scale factor in pixels) away from the press, unless the drag handler turned the
//   threshold off.
// - IsPointerOverUI(finger) holds in every frame in which that finger is pressed (Began
//   included, Ended included) and lies over a raycast target; PressStartedOverUI(finger) holds
//   from a press that began over one until its end.
// - Targets are held by alive token: objects destroyed or deactivated while events are being
//   delivered receive nothing more. Disabling the EventSystem cancels presses in progress (up
//   and end-drag are sent, no click).

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/Object.h"
#include "engine/input/PointerState.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;
class InputSystem;

class EventSystem : public Component {
public:
    // Non-owning; the input system must outlive its use here (or be reset to nullptr first).
    void SetInputSystem(InputSystem* input);
    InputSystem* GetInputSystem() const { return _input; }

    void Process(const PointerState& pointer);

    bool IsPointerOverUI(std::int64_t fingerId) const;
    bool PressStartedOverUI(std::int64_t fingerId) const;
    // The topmost raycast target under the finger this frame; nullptr if none.
    GameObject* CurrentRaycast(std::int64_t fingerId) const;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float canvasUnits) { _dragThreshold = canvasUnits; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Ref {
        GameObject* object = nullptr;
        AliveToken token;
        GameObject* Get() const { return token ? object : nullptr; }
    };
    struct Pointer {
        PointerEventData data;
        Ref current;
        Ref press;
        Ref drag;
        std::vector<Ref> hovered;  // the entered chain, deepest first
        bool pressed = false;
        bool startedOverUI = false;
    };

    static Ref MakeRef(GameObject* object);
    // Still processing: not destroyed or disabled by a handler.
    bool Live() const;
    void Subscribe();
    void Unsubscribe();
    void OnInputPhase();
    void Begin(Pointer& p);
    void Move(Pointer& p);
    void End(Pointer& p, bool canceled);
    void UpdateHover(Pointer& p, GameObject* hit);
    float ThresholdPixels(GameObject* dragObject) const;
    void Fill(Pointer& p);

    InputSystem* _input = nullptr;
    FrameEvents::Handle _handle = 0;
    std::map<std::int64_t, Pointer> _pointers;
    float _dragThreshold = 10.0f;
};

}  // namespace Engine
