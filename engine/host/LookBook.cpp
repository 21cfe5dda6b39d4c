/*
 * Runs a small render loop of its own: it opens a Window, creates a GlRenderer on that window's
 * context, draws the LookBookScene frame after frame and gathers timings and, on request, the last
 * frame's pixels. The PNG is written after the loop from the copy kept in the result. Failures
 * return early with `ok` still false and the reason in `error`.
 */
#include "engine/host/LookBook.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/LookBookScene.h"

namespace Engine {

LookBookResult RunLookBook(const LookBookOptions& options) {
    LookBookResult result;
    WindowOptions wo;
    wo.title = "Zorbit look-book";
    wo.width = options.width;
    wo.height = options.height;
    wo.forceGles = options.forceGles;
    wo.hidden = options.hidden;
    if (options.uncapped) {
        wo.vsync = false;
        wo.maxFramesPerSecond = 0.0;
    }
    std::string error;
    std::unique_ptr<Window> window = Window::Create(wo, &error);
    if (!window) {
        result.error = "look-book: " + error;
        return result;
    }
    // Stands in the result if the renderer cannot be created; otherwise the renderer's own
    // description replaces it.
    result.glDescription = window->GlDescription();
    {
        std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(&error);
        if (!renderer) {
            result.error = "look-book: renderer: " + error;
            return result;
        }
        result.glDescription = renderer->Describe();
        LookBookScene scene(options.fontPath);
        scene.SetBlinkFactor(options.blinkFactor);
        std::vector<HostEvent> events;
        double cpu = 0.0;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
            // The events go unused here, but pumping them is what lets the window notice a quit.
            window->PumpEvents(events);
            if (window->QuitRequested()) break;
            scene.Render(*renderer, window->DrawableSize(), frame);
            cpu += renderer->Stats().cpuMilliseconds;
            ++result.framesRendered;
            const bool last = options.frames > 0 && frame + 1 == options.frames;
            // Read before Present, because a swap leaves the back buffer's contents undefined.
            // With 3 frames this happens at index 2.
            if (last && (options.keepLastFrame || !options.screenshotPath.empty())) {
                renderer->ReadPixels(result.lastFrame);
            }
            window->Present();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.framesRendered > 0) {
            // 120 frames in 2 seconds give 2 * 1000 / 120, about 16.7 ms.
            result.averageFrameMilliseconds = seconds * 1000.0 / result.framesRendered;
            result.averageRendererCpuMilliseconds = cpu / result.framesRendered;
        }
        result.lastStats = renderer->Stats();
    }
    if (!options.screenshotPath.empty()) {
        if (result.lastFrame.Empty() || !result.lastFrame.WritePng(options.screenshotPath)) {
            result.error = "look-book: cannot write " + options.screenshotPath;
            return result;
        }
        Log::Info("look-book: wrote " + options.screenshotPath);
    }
    result.ok = true;
    return result;
}

}  // namespace Engine
