#pragma once
// Window: the SDL window with its GL context, the event pump and the frame cap.
// The only owner of SDL video state; everything else sees plain HostEvents.
//
// Contract:
// - Create() opens the window and makes an OpenGL 3.3 core context current, falling
//   back to OpenGL ES 3.0 (or ES only when asked); null with a one-line reason in
//   `error` when neither can be had (e.g. SDL_VIDEODRIVER=dummy).
// - PumpEvents() replaces `out` with the events since the last call. F1 and backquote
//   toggle the debug UI and are still reported. Pointer events the visible debug UI
//   takes are not reported.
// - DrawOverlay() draws the debug UI over the frame; Present() swaps, and then sleeps as
//   long as the frame cap needs (vsync may do nothing on virtual displays).
// - WaitForEvents() idles until an event is waiting (left for PumpEvents) or the time
//   is up.
// - Destroying the Window releases the context: destroy GL users (the renderer) first.
// - SDL video and the GL driver, once loaded, stay loaded until the process ends.
// - In the browser the context is WebGL2 (OpenGL ES 3.0); Present() does not sleep and
//   WaitForEvents() returns at once (the page paces frames); a hidden page reports
//   WillEnterBackground and a shown one DidEnterForeground; the debug UI exists only when
//   ZORBIT_DEBUG_UI is set (the page's "debug" flag).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/host/HostEvent.h"
#include "engine/host/IHostWindow.h"
#include "engine/host/WindowOptions.h"

namespace Engine {

class Window final : public IHostWindow {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options,
                                          std::string* error = nullptr);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PumpEvents(std::vector<HostEvent>& out) override;
    void DrawOverlay() override;
    void Present() override;
    void WaitForEvents(double maxSeconds) override;

    glm::ivec2 Size() const override;          // screen units
    glm::ivec2 DrawableSize() const override;  // pixels (larger on high-DPI screens)
    bool IsGles() const { return _gles; }
    const std::string& GlDescription() const { return _glDescription; }
    bool QuitRequested() const { return _quit; }

    bool DebugUiVisible() const override;
    void SetDebugUiVisible(bool visible) override;
    void SetDebugPanel(std::function<void()> panel);
    // Drawn over every frame by the debug UI, shown or not (see DebugUi::SetOverlay).
    void SetDebugOverlay(std::function<void()> overlay);

private:
    Window() = default;
    struct Native;
    std::unique_ptr<Native> _native;
    bool _gles = false;
    bool _quit = false;
    std::string _glDescription;
};

}  // namespace Engine
