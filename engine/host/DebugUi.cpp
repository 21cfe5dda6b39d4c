#include "engine/host/DebugUi.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace Engine {

namespace {

constexpr float kMinFontPixels = 13.0f;
constexpr float kWindowHeightsPerLine = 48.0f;
constexpr float kWindowHeightShare = 0.6f;
constexpr float kTopStripShare = 0.02f;
constexpr float kScrollbarPerFontPixel = 1.4f;

// A face big enough to read on the window; the style's paddings grow with it.
void SizeForWindow(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float pixels = std::max(kMinFontPixels, static_cast<float>(h) / kWindowHeightsPerLine);
    ImGuiIO& io = ImGui::GetIO();
    const std::string path = Font::FindDefaultPath();
    if (path.empty() || !io.Fonts->AddFontFromFileTTF(path.c_str(), pixels)) {
        io.Fonts->AddFontDefault();
        io.FontGlobalScale = pixels / kMinFontPixels;
    }
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(pixels / kMinFontPixels);
    style.ScrollbarSize = pixels * kScrollbarPerFontPixel;  // wide enough for a finger
}

}  // namespace

bool DebugUi::FingerFilter::TakeDown(std::int64_t finger, glm::vec2 pixel, bool shown) {
    if (!shown) return false;
    const bool inside = std::any_of(_rects.begin(), _rects.end(), [pixel](const Rect& r) {
        return pixel.x >= r.min.x && pixel.x < r.max.x && pixel.y >= r.min.y && pixel.y < r.max.y;
    });
    if (inside) _captured.insert(finger);
    return inside;
}

DebugUi::DebugUi(void* sdlWindow, void* glContext, bool gles) : _gles(gles), _window(sdlWindow) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the executable
    ImGui::StyleColorsDark();
    SizeForWindow(static_cast<SDL_Window*>(sdlWindow));
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext)) {
        Log::Warning("DebugUi: SDL backend failed to start");
        ImGui::DestroyContext();
        return;
    }
    // The backend loads its GL entry points at run time and only calls ES 3.0 ones on a
    // context older than 3.3, so the same backend draws on ES with its ES shaders.
    if (!ImGui_ImplOpenGL3_Init(gles ? "#version 300 es" : "#version 330 core")) {
        Log::Warning(std::string("DebugUi: OpenGL3 backend failed to start on ") +
                     (gles ? "OpenGL ES" : "OpenGL"));
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return;
    }
    _available = true;
}

DebugUi::~DebugUi() {
    if (!_available) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugUi::ProcessEvent(const void* sdlEvent) {
    if (!_available) return false;
    const auto* e = static_cast<const SDL_Event*>(sdlEvent);
    switch (e->type) {
        case SDL_FINGERDOWN: {
            int w = 0, h = 0;
            SDL_GetWindowSize(static_cast<SDL_Window*>(_window), &w, &h);
            const glm::vec2 pixel(e->tfinger.x * static_cast<float>(w),
                                  e->tfinger.y * static_cast<float>(h));
            return _fingers.TakeDown(static_cast<std::int64_t>(e->tfinger.fingerId), pixel,
                                     Visible());
        }
        case SDL_FINGERMOTION:
            return _fingers.TakeMotion(static_cast<std::int64_t>(e->tfinger.fingerId));
        case SDL_FINGERUP: return _fingers.TakeUp(static_cast<std::int64_t>(e->tfinger.fingerId));
        default: break;
    }
    if (!Visible()) return false;
    ImGui_ImplSDL2_ProcessEvent(e);
    const ImGuiIO& io = ImGui::GetIO();
    switch (e->type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DebugUi::Render() {
    if (!_available || (!Visible() && !_overlay)) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (_overlay) _overlay();
    std::vector<FingerFilter::Rect> rects;
    if (Visible()) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        // Below the top strip, where a frame-time label may stand.
        const float top = std::floor(display.y * kTopStripShare) + 2.0f;
        ImGui::SetNextWindowPos(ImVec2(0, top), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(display.x, display.y * kWindowHeightShare),
                                 ImGuiCond_FirstUseEver);
        if (ImGui::Begin("Debug", &_visible)) {
            if (_panel) _panel();
        }
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        rects.push_back({{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}});
        ImGui::End();
    }
    _fingers.SetRects(std::move(rects));
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // On ES the backend still saves and restores the desktop polygon mode, which ES refuses;
    // that refusal is the backend's, so it must not reach the renderer's check of its frame.
    if (_gles) {
        while (glGetError() != GL_NO_ERROR) {
        }
    }
}

}  // namespace Engine
