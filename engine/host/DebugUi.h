#pragma once
// DebugUi: the Dear ImGui layer over the game, toggled by F1 or backquote. For now it
// shows one empty "Debug" window plus whatever panel the app installs.
//
// Desktop GL only: Debian's prebuilt ImGui OpenGL3 backend targets desktop GL, so on
// an ES context the debug UI stays off (Available() is false) and says so once in the
// log. Owned by the Window; internal handles are opaque so no SDL header leaks out.

#include <functional>

namespace Engine {

class DebugUi {
public:
    DebugUi(void* sdlWindow, void* glContext, bool gles);
    ~DebugUi();
    DebugUi(const DebugUi&) = delete;
    DebugUi& operator=(const DebugUi&) = delete;

    bool Available() const { return _available; }
    bool Visible() const { return _visible && _available; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }
    void SetPanel(std::function<void()> panel) { _panel = std::move(panel); }

    // Feeds one SDL_Event; returns true when ImGui wants the pointer or keyboard
    // (the game should then not see the event).
    bool ProcessEvent(const void* sdlEvent);
    // Builds and draws the UI over the current frame when visible.
    void Render();

private:
    bool _available = false;
    bool _visible = false;
    std::function<void()> _panel;
};

}  // namespace Engine
