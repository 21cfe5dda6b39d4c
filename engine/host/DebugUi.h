#pragma once
// DebugUi: the Dear ImGui layer over the game: one "Debug" window with the app's panel, toggled
// by F1, backquote or a three-finger tap (RealtimeLoop), closed by its own close box too, plus
// an overlay the app may draw every frame whether the window is shown or not (the frame-time
// label).
//
// Contract:
// - Text is sized for the screen: a DejaVu Sans face (the game's own font search) at about a
//   48th of the window height, never below 13 pixels, so the window stays readable on a
//   phone-sized portrait window; without the font ImGui's own face is scaled instead.
// - The window opens across the top of the screen, just below the top strip where the frame-time
//   label stands, as wide as the screen and 60% of its height; the tester may move and resize it.
// - ProcessEvent feeds one SDL event and says whether the game should not see it: mouse and
//   keyboard events ImGui wants, and finger events of a finger that went down on the window
//   while it was shown (its motion and lift included, so the game never sees half a press).
//   Fingers that went down elsewhere always reach the game.
// - Runs on OpenGL 3.3 core and on OpenGL ES 3.0 (ES shaders there). Where the backend cannot
//   start, the debug UI stays off (Available() is false) and says so once in the log.
// Owned by the Window; internal handles are opaque so no SDL header leaks out.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class DebugUi {
public:
    // Which fingers belong to the debug window: those that went down inside one of its rects
    // (window pixels). Pure bookkeeping, so it is testable without a window.
    class FingerFilter {
    public:
        struct Rect {
            glm::vec2 min{0.0f};
            glm::vec2 max{0.0f};
        };
        void SetRects(std::vector<Rect> rects) { _rects = std::move(rects); }
        // True when the finger event is the window's: a down inside a rect (and the window
        // shown), or a motion or lift of a finger that went down so.
        bool TakeDown(std::int64_t finger, glm::vec2 pixel, bool shown);
        bool TakeMotion(std::int64_t finger) const { return _captured.count(finger) > 0; }
        bool TakeUp(std::int64_t finger) { return _captured.erase(finger) > 0; }

    private:
        std::vector<Rect> _rects;
        std::set<std::int64_t> _captured;
    };

    DebugUi(void* sdlWindow, void* glContext, bool gles);
    ~DebugUi();
    DebugUi(const DebugUi&) = delete;
    DebugUi& operator=(const DebugUi&) = delete;

    bool Available() const { return _available; }
    bool Visible() const { return _visible && _available; }
    void SetVisible(bool visible) { _visible = visible; }
    void Toggle() { _visible = !_visible; }
    void SetPanel(std::function<void()> panel) { _panel = std::move(panel); }
    // Drawn every frame inside the ImGui frame, before the window (use the foreground list).
    void SetOverlay(std::function<void()> overlay) { _overlay = std::move(overlay); }

    // Feeds one SDL_Event; returns true when the event is the debug UI's (see above).
    bool ProcessEvent(const void* sdlEvent);
    // Builds and draws the UI over the current frame when visible or when there is an overlay.
    void Render();

private:
    bool _available = false;
    bool _visible = false;
    bool _gles = false;
    void* _window = nullptr;
    std::function<void()> _panel;
    std::function<void()> _overlay;
    FingerFilter _fingers;
};

}  // namespace Engine
