#pragma once
// PointerEventData: what a handler learns about the pointer. Positions are screen pixels, y up.
// The object pointers are valid for the duration of the call only; keep an alive token (or
// nothing) beyond it.

#include <cstdint>

#include <glm/vec2.hpp>

namespace Engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous frame
    glm::vec2 pressPosition{0.0f};
    std::int64_t fingerId = 0;
    float pressTime = 0.0f;                       // unscaled time of the press
    GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes drags
    bool dragging = false;
    bool eligibleForClick = false;
    // An IInitializePotentialDragHandler may clear it to start dragging on the first move.
    bool useDragThreshold = true;
};

}  // namespace Engine
