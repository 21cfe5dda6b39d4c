#pragma once
// BenchWindow: a hidden 540 x 960 window with its GL context and renderer for the render
// benchmarks, uncapped and without vsync (the frame is measured, not the cap), on the offscreen
// video driver (Mesa through EGL, no display) unless another real one is set. On failure the
// benchmark is skipped with the reason and Open returns false.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/Window.h"
#include "engine/render/GlRenderer.h"

namespace Bench {

struct BenchWindow {
    // The renderer goes before the window (see Window.h).
    ~BenchWindow() { renderer.reset(); }

    bool Open(benchmark::State& state, bool gles = false) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Engine::WindowOptions options;
        options.hidden = true;
        options.forceGles = gles;
        options.vsync = false;
        options.maxFramesPerSecond = 0;
        options.debugUi = false;
        std::string error;
        window = Engine::Window::Create(options, &error);
        if (!window) {
            state.SkipWithError(("no GL context: " + error).c_str());
            return false;
        }
        renderer = Engine::GlRenderer::Create(&error);
        if (!renderer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        renderer->SetViewportSize(window->DrawableSize());
        return true;
    }

    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;
};

}  // namespace Bench
