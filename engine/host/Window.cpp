/*
 * Implements the host window on SDL and OpenGL. Create opens a window with a context, trying
 * desktop GL before GLES unless GLES is demanded, and leaves that context current for whoever
 * draws next. From then on PumpEvents turns SDL events into HostEvents, and Present swaps the
 * frame and holds the cap. Handles, debug UI and limiter belong to one window through Native,
 * while the state of SDL video and the GL driver is shared by the whole process. The epoxy header
 * comes first because it must precede other GL headers.
 */
#include <epoxy/gl.h>

#include "engine/host/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/host/DebugUi.h"
#include "engine/host/FrameLimiter.h"

namespace Engine {

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<DebugUi> debugUi;
    FrameLimiter limiter;
    double maxFramesPerSecond = 60.0;

    // The order matters: the debug UI was built on the window and context, so it goes first, and
    // the context goes before its window. Either handle may be null when Create gave up halfway.
    ~Native() {
        debugUi.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

namespace {

bool videoStarted = false;
// Set once an extra reference to the GL library is held, which keeps the driver loaded after the
// last window closes. Once set, a failed Create no longer shuts SDL video down.
bool driverPinned = false;

// Unset, empty and exactly "0" mean off; any other text, even "false", means on.
bool EnvFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

// In the browser the page paces frames (one per animation frame) and the context is WebGL2,
// that is OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
constexpr bool kBrowser = true;
#else
constexpr bool kBrowser = false;
#endif

// Opens a window and context of one flavour; leaves `native` untouched on failure.
bool TryOpen(const WindowOptions& o, bool gles, SDL_Window*& window, SDL_GLContext& context,
             std::string& why) {
    // SDL keeps these attributes globally and reads them when the window and context are made, so
    // they are reset first: nothing from a failed desktop attempt may leak into the GLES one.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              o.width, o.height, flags);
    if (!window) {
        why = SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        // The reason is copied before the window is destroyed, since a later SDL call may replace
        // the message. Nulling the pointer then lets the next attempt start empty and keeps Native
        // from destroying the window twice.
        why = SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}

// Keys without a name here become Other; listeners can still tell them apart by the raw SDL code
// in `keyCode`.
HostKey KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_F1: return HostKey::F1;
        case SDLK_BACKQUOTE: return HostKey::Backquote;
        case SDLK_ESCAPE: return HostKey::Escape;
        case SDLK_AC_BACK: return HostKey::Back;
        case SDLK_SPACE: return HostKey::Space;
        case SDLK_RETURN: return HostKey::Return;
        default: return HostKey::Other;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    // Every failure leaves through here: the caller gets null, and what was already opened is
    // released along with the unfinished window.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<Window>();
    };
    std::unique_ptr<Window> w(new Window());
    w->_native = std::make_unique<Native>();
    Native& n = *w->_native;
    // SDL video and the GL driver stay loaded for the life of the process once a
    // window has been opened: reopening is then cheap, and unloading Mesa's drivers
    // leaks inside the driver (which LeakSanitizer reports in every render test).
    if (!videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return fail(std::string("cannot start SDL video: ") + SDL_GetError());
        }
        videoStarted = true;
    }
    // When desktop GL is skipped, `coreWhy` stays empty and the failure message names only the
    // GLES attempt.
    const bool onlyGles = kBrowser || options.forceGles || EnvFlag("ZORBIT_GLES");
    std::string coreWhy, esWhy;
    bool opened = false;
    if (!onlyGles) opened = TryOpen(options, false, n.window, n.context, coreWhy);
    if (!opened) {
        opened = TryOpen(options, true, n.window, n.context, esWhy);
        w->_gles = opened;
    }
    if (!opened) {
        // Nothing stays loaded after a failure, so a later attempt may pick another driver.
        if (!driverPinned) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoStarted = false;
        }
        std::string why = "no OpenGL context (video driver '";
        why += SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none";
        why += "')";
        if (!coreWhy.empty()) why += "; GL 3.3 core: " + coreWhy;
        why += "; GLES 3.0: " + esWhy;
        return fail(why);
    }
    // The swap interval, glGetString and the debug UI below all work on the current context.
    SDL_GL_MakeCurrent(n.window, n.context);
    // SDL counts loads of the GL library, so this second load outlives the window's own. If it
    // fails, the next window tries again.
    if (!driverPinned) driverPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!kBrowser && options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Debug("Window: vsync unavailable, the frame cap paces frames");
    }
    n.maxFramesPerSecond = options.maxFramesPerSecond;
    n.limiter.SetRate(EffectiveFrameCap(options.maxFramesPerSecond));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    w->_glDescription = version ? version : "unknown";
    // A page is played by anyone who opens it: its testers' window only comes with the page
    // address's "debug" flag (the page sets ZORBIT_DEBUG_UI), so no stray three-finger touch
    // opens it.
    const bool debugUi = options.debugUi && (!kBrowser || EnvFlag("ZORBIT_DEBUG_UI"));
    if (debugUi) n.debugUi = std::make_unique<DebugUi>(n.window, n.context, w->_gles);
    return w;
}

Window::~Window() = default;

void Window::PumpEvents(std::vector<HostEvent>& out) {
    out.clear();
    Native& n = *_native;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event the debug UI claims is dropped here, so neither the loop nor the game sees it.
        if (n.debugUi && n.debugUi->ProcessEvent(&e)) continue;
        HostEvent h;
        h.timestampMs = e.common.timestamp;
        // Inside this switch `break` leads to the push_back below, while `continue` discards the
        // event.
        switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                h.type = HostEventType::Quit;
                break;
            case SDL_WINDOWEVENT:
                // A page the player leaves is hidden rather than sent to the background; it
                // pauses the same way (its frames stop anyway).
                if (kBrowser && (e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                                 e.window.event == SDL_WINDOWEVENT_SHOWN)) {
                    h.type = e.window.event == SDL_WINDOWEVENT_HIDDEN
                                 ? HostEventType::WillEnterBackground
                                 : HostEventType::DidEnterForeground;
                    break;
                }
                // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, so this
                // one event covers both.
                if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
                h.type = HostEventType::Resized;
                h.width = e.window.data1;
                h.height = e.window.data2;
                // The event carries screen units only. On a high-DPI display a 540x960 window may
                // have a 1080x1920 drawable, so the pixel size is asked for separately.
                SDL_GL_GetDrawableSize(n.window, &h.drawableWidth, &h.drawableHeight);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                h.type = e.type == SDL_MOUSEBUTTONDOWN ? HostEventType::MouseDown
                                                       : HostEventType::MouseUp;
                h.x = static_cast<float>(e.button.x);
                h.y = static_cast<float>(e.button.y);
                h.button = e.button.button;
                // SDL can synthesise mouse events from touches and marks them with this id;
                // InputBridge relies on the flag to ignore them.
                h.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
                break;
            case SDL_MOUSEMOTION:
                h.type = HostEventType::MouseMotion;
                h.x = static_cast<float>(e.motion.x);
                h.y = static_cast<float>(e.motion.y);
                h.dx = static_cast<float>(e.motion.xrel);
                h.dy = static_cast<float>(e.motion.yrel);
                h.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                h.type = e.type == SDL_FINGERDOWN ? HostEventType::FingerDown
                         : e.type == SDL_FINGERUP ? HostEventType::FingerUp
                                                  : HostEventType::FingerMotion;
                // Finger positions are fractions of the window, unlike the mouse's screen units:
                // the middle of a 540 wide window is 0.5 here and 270 for the mouse.
                h.x = e.tfinger.x;
                h.y = e.tfinger.y;
                h.dx = e.tfinger.dx;
                h.dy = e.tfinger.dy;
                h.fingerId = static_cast<std::int64_t>(e.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
                // Without this, holding F1 would flip the debug UI on and off with each repeat.
                if (e.key.repeat) continue;
                h.type = HostEventType::KeyDown;
                h.key = KeyOf(e.key.keysym.sym);
                h.keyCode = e.key.keysym.sym;
                // The key is still passed on after the toggle, so event hooks see it as well.
                if ((h.key == HostKey::F1 || h.key == HostKey::Backquote) && n.debugUi)
                    n.debugUi->Toggle();
                break;
            case SDL_APP_WILLENTERBACKGROUND: h.type = HostEventType::WillEnterBackground; break;
            case SDL_APP_DIDENTERFOREGROUND: h.type = HostEventType::DidEnterForeground; break;
            // Everything else is dropped, key releases included.
            default: continue;
        }
        out.push_back(h);
    }
}

void Window::DrawOverlay() {
    if (_native->debugUi) _native->debugUi->Render();
}

void Window::Present() {
    Native& n = *_native;
    SDL_GL_SwapWindow(n.window);
    if (kBrowser) return;  // sleeping would stall the page; its frames are paced already
    // Worked out anew each frame, so a changed result of EffectiveFrameCap takes hold at the next
    // wait.
    n.limiter.SetRate(EffectiveFrameCap(n.maxFramesPerSecond));
    n.limiter.Wait();
}

void Window::WaitForEvents(double maxSeconds) {
    if (kBrowser) return;  // the page calls the loop again on its next frame
    // The loop's paused wait of 0.1 s becomes 100 ms. Zero, negative and sub-millisecond waits
    // become 0, which checks the queue without blocking.
    const int ms = maxSeconds > 0.0 ? static_cast<int>(maxSeconds * 1000.0) : 0;
    // A null event leaves what arrived in the queue for the next PumpEvents.
    SDL_WaitEventTimeout(nullptr, ms);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(_native->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(_native->window, &s.x, &s.y);
    return s;
}

// Without a debug UI this is false and the setters below do nothing, so the three-finger toggle
// has no effect and a panel or overlay passed in is not kept.
bool Window::DebugUiVisible() const {
    return _native->debugUi && _native->debugUi->Visible();
}
void Window::SetDebugUiVisible(bool visible) {
    if (_native->debugUi) _native->debugUi->SetVisible(visible);
}
void Window::SetDebugPanel(std::function<void()> panel) {
    if (_native->debugUi) _native->debugUi->SetPanel(std::move(panel));
}
void Window::SetDebugOverlay(std::function<void()> overlay) {
    if (_native->debugUi) _native->debugUi->SetOverlay(std::move(overlay));
}

}  // namespace Engine
