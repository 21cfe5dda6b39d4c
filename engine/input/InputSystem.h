#pragma once
// InputSystem: this frame's pointer and the screen size, for everything that reads
// input. It takes the frame's state from its source once per frame, in the
// FrameEvents Input phase (it subscribes on construction and unsubscribes when
// destroyed), so every reader in a frame sees the same state.
//
// - With no source the pointer is None and the touch counts are zero.
// - Changing the source while the pointer is pressed yields one Canceled frame at the
//   last position before the new source is read, so no press is left without its end.

#include <glm/vec2.hpp>

#include "engine/core/FrameEvents.h"
#include "engine/input/IPointerSource.h"

namespace Engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Non-owning; the source must outlive its use here (or be replaced first).
    void SetSource(IPointerSource* source);
    IPointerSource* Source() const { return _source; }

    void SetScreenSize(glm::ivec2 pixels) { _screenSize = pixels; }
    glm::ivec2 ScreenSize() const { return _screenSize; }

    const PointerState& Pointer() const { return _frame.pointer; }
    int TouchCount() const { return _frame.touchCount; }
    int PeakTouchCount() const { return _frame.peakTouchCount; }

    // What the Input phase runs; hosts without a scene loop may call it themselves.
    void TakeFrame();

private:
    IPointerSource* _source = nullptr;
    glm::ivec2 _screenSize{0, 0};
    PointerFrame _frame;
    bool _cancelOwed = false;
    IPointerSource* _cancelledSource = nullptr;  // the pressed source the owed cancel is for
    FrameEvents::Handle _inputHandle = 0;
};

}  // namespace Engine
