#pragma once
// IHostWindow: what the real-time loop needs from a window — its events, its sizes, the
// swap and a way to idle. Window is the real one; tests drive the loop with a scripted
// fake, so the loop's lifecycle logic runs without a display or GL.
//
// - PumpEvents replaces `out` with the events since the last call.
// - Present swaps the frame and holds the frame cap; it never returns at once when a
//   cap is set, so a loop built on it never spins uncapped.
// - WaitForEvents blocks until an event arrives or `maxSeconds` pass (a paused app
//   idles here instead of spinning).
// - DrawOverlay draws what the window itself lays over the frame (the debug UI), after the
//   game's render and before a screenshot is read back, so screenshots show it too.

#include <vector>

#include <glm/glm.hpp>

#include "engine/host/HostEvent.h"

namespace Engine {

class IHostWindow {
public:
    virtual ~IHostWindow() = default;

    virtual void PumpEvents(std::vector<HostEvent>& out) = 0;
    virtual void Present() = 0;
    virtual void WaitForEvents(double maxSeconds) = 0;
    virtual void DrawOverlay() {}

    virtual glm::ivec2 Size() const = 0;          // screen units
    virtual glm::ivec2 DrawableSize() const = 0;  // pixels

    virtual bool DebugUiVisible() const = 0;
    virtual void SetDebugUiVisible(bool visible) = 0;
};

}  // namespace Engine
