/*
 * Turns one pointer state per frame into hover, press, click and drag calls on UI objects. Process
 * rebuilds layouts, raycasts for the topmost target, then passes the finger's Pointer entry to
 * Begin, Move or End by phase, while UpdateHover tracks the entered chain. That entry carries
 * press, drag and hover state between frames. Handlers run in the middle of these steps and may
 * destroy objects or disable this component, so targets are held as Ref, and Live() and p.pressed
 * are tested again before going on.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIRaycaster.h"

namespace Engine {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

EventSystem::Ref EventSystem::MakeRef(GameObject* object) {
    return object ? Ref{object, object->GetAliveToken()} : Ref{};
}

void EventSystem::SetInputSystem(InputSystem* input) {
    _input = input;
    // Subscribe does nothing while a handle is held, so the old one is dropped first; a null input
    // then leaves the component unsubscribed.
    Unsubscribe();
    if (IsActiveAndEnabled()) Subscribe();
}

void EventSystem::OnEnable() {
    Subscribe();
}

void EventSystem::OnDisable() {
    Unsubscribe();
    // Entries are reset, not erased: this may run inside Process, which holds one of them.
    for (auto& [finger, p] : _pointers) {
        // The press ends before the exits are sent, and the reset comes last. It leaves pressed
        // false, which tells a Begin or Move still on the stack to stop.
        if (p.pressed) End(p, true);
        UpdateHover(p, nullptr);
        p = Pointer{};
    }
}

void EventSystem::Subscribe() {
    if (!_input || _handle != 0) return;
    _handle = FrameEvents::Subscribe(FramePhase::Input, [this] { OnInputPhase(); });
}

void EventSystem::Unsubscribe() {
    FrameEvents::Unsubscribe(_handle);
    _handle = 0;
}

void EventSystem::OnInputPhase() {
    if (!_input || !IsActiveAndEnabled()) return;
    const glm::ivec2 screen = _input->ScreenSize();
    // Canvases get the size before Process rebuilds layouts, so the raycast tests rects laid out
    // for this screen. A zero size leaves them as they were.
    if (screen.x > 0 && screen.y > 0) {
        for (Canvas* canvas : Canvas::SortedCanvases(GetGameObject().GetScene())) {
            if (canvas->IsRootCanvas()) canvas->SetScreenSize(glm::vec2(screen));
        }
    }
    Process(_input->Pointer());
}

bool EventSystem::IsPointerOverUI(std::int64_t fingerId) const {
    return CurrentRaycast(fingerId) != nullptr;
}

bool EventSystem::PressStartedOverUI(std::int64_t fingerId) const {
    const auto it = _pointers.find(fingerId);
    return it != _pointers.end() && it->second.startedOverUI;
}

GameObject* EventSystem::CurrentRaycast(std::int64_t fingerId) const {
    const auto it = _pointers.find(fingerId);
    return it == _pointers.end() ? nullptr : it->second.current.Get();
}

bool EventSystem::Live() const {
    return IsAlive() && IsActiveAndEnabled();
}

void EventSystem::Process(const PointerState& pointer) {
    if (!Live()) return;
    LayoutRebuilder::RebuildPending();
    // std::map references survive insertions and no entry is erased, so p stays put when a handler
    // calls Process for another finger.
    Pointer& p = _pointers[pointer.fingerId];
    p.data.position = pointer.position;
    p.data.delta = pointer.delta;
    p.data.fingerId = pointer.fingerId;

    const bool touching =
        pointer.phase != PointerPhase::None && pointer.phase != PointerPhase::Canceled;
    GameObject* hit = nullptr;
    if (touching) {
        if (Graphic* g = UIRaycaster::RaycastTop(GetGameObject().GetScene(), pointer.position)) {
            hit = &g->GetGameObject();
        }
    }
    p.current = MakeRef(hit);

    switch (pointer.phase) {
        case PointerPhase::Began:
            if (p.pressed) End(p, true);  // a lost release
            if (!Live()) return;
            p.data.pressTime = pointer.pressTime;
            UpdateHover(p, hit);
            if (Live()) Begin(p);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            UpdateHover(p, hit);
            if (p.pressed && Live()) Move(p);
            break;
        case PointerPhase::Ended:
            // Hover first moves to the release point and is cleared only after End, so the exits
            // follow the up and click. current stays set, so IsPointerOverUI still holds in the
            // release frame.
            UpdateHover(p, hit);
            if (p.pressed && Live()) End(p, false);
            if (Live()) UpdateHover(p, nullptr);
            break;
        case PointerPhase::Canceled:
        case PointerPhase::None:
            if (p.pressed) End(p, true);
            if (Live()) UpdateHover(p, nullptr);
            break;
    }
}

// Refreshes the raw pointers that handlers read. A target destroyed since the last call becomes
// null here, so this runs before events go out.
void EventSystem::Fill(Pointer& p) {
    p.data.pointerCurrentRaycast = p.current.Get();
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
}

void EventSystem::Begin(Pointer& p) {
    GameObject* hit = p.current.Get();
    p.pressed = true;
    p.startedOverUI = hit != nullptr;
    p.data.pressPosition = p.data.position;
    p.data.delta = glm::vec2(0.0f);
    p.data.dragging = false;
    // Set before the handlers run, so a down handler can clear eligibleForClick and a
    // potential-drag handler can clear useDragThreshold.
    p.data.eligibleForClick = true;
    p.data.useDragThreshold = true;
    p.press = {};
    p.drag = {};
    Fill(p);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    if (!Live() || !p.pressed) return;
    // Without a down handler the click handler takes the press, so a plain click still works.
    if (!press) press = GetEventHandler<IPointerClickHandler>(p.current.Get());
    p.press = MakeRef(press);
    // Press and drag targets are looked up separately: over a button inside a draggable list, the
    // button takes the press and the list the drag.
    p.drag = MakeRef(GetEventHandler<IDragHandler>(p.current.Get()));
    Fill(p);
    if (GameObject* drag = p.drag.Get()) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
    }
}

void EventSystem::Move(Pointer& p) {
    Fill(p);
    GameObject* drag = p.drag.Get();
    if (drag && !p.data.dragging) {
        const float distance = glm::length(p.data.position - p.data.pressPosition);
        // With a threshold of 10 and a canvas scale of 2, a move from (100, 100) to (112, 116) is
        // 20 pixels long and just starts the drag.
        if (!p.data.useDragThreshold || distance >= ThresholdPixels(drag)) {
            p.data.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
            if (!Live() || !p.pressed) return;
            if (GameObject* press = p.press.Get(); press && press != drag) {
                // Another object drags: the pressed one is let go without a click.
                Execute<IPointerUpHandler>(press,
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
                p.data.eligibleForClick = false;
                // With press cleared, End sends no second up. An object that is both press and
                // drag target skips this branch and can still get a click.
                p.press = {};
                if (!Live() || !p.pressed) return;
            }
            Fill(p);
        }
    }
    if (p.data.dragging && p.data.delta != glm::vec2(0.0f)) {
        Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::End(Pointer& p, bool canceled) {
    Fill(p);
    // Cleared before any handler runs, so an OnDisable triggered by one of them does not end the
    // press twice.
    p.pressed = false;
    GameObject* press = p.press.Get();
    const bool click = !canceled && p.data.eligibleForClick;
    const Ref drag = p.drag;
    const bool dragging = p.data.dragging;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // The pressed object must have survived OnPointerUp and be the click handler found under the
    // release point. A press that slides off a button onto its neighbour gives no click.
    if (click && press && press == p.press.Get() && Live()) {
        GameObject* upHandler = GetEventHandler<IPointerClickHandler>(p.current.Get());
        if (upHandler == press) {
            Execute<IPointerClickHandler>(
                press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
        }
    }
    if (dragging && Live()) {
        Execute<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.press = {};
    p.drag = {};
    p.startedOverUI = false;
}

// The chain runs from the hit object up to the root. Moving between two sibling buttons sends exit
// to the first and enter to the second, while their shared parent gets neither.
void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    std::vector<Ref> chain;
    for (GameObject* go = hit; go != nullptr;) {
        chain.push_back(MakeRef(go));
        Transform* parent = go->GetTransform().GetParent();
        go = parent ? &parent->GetGameObject() : nullptr;
    }
    const auto contains = [](const std::vector<Ref>& list, const GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Ref& r) { return r.Get() == go; });
    };
    // The new chain is stored before any handler runs, so a nested UpdateHover compares against it
    // and does not repeat these exits.
    const std::vector<Ref> previous = std::move(p.hovered);
    p.hovered = chain;
    Fill(p);
    for (const Ref& r : previous) {
        GameObject* go = r.Get();
        if (go && !contains(chain, go)) {
            Execute<IPointerExitHandler>(go,
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* go = it->Get();
        if (go && !contains(previous, go)) {
            Execute<IPointerEnterHandler>(
                go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
        }
    }
}

float EventSystem::ThresholdPixels(GameObject* dragObject) const {
    const Canvas* canvas = dragObject ? dragObject->GetComponentInParent<Canvas>() : nullptr;
    return _dragThreshold * (canvas ? canvas->ScaleFactor() : 1.0f);
}

}  // namespace Engine
