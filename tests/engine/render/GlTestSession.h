#pragma once
// GlTestSession: a real GL context for the render smoke tests, on Mesa without a display (SDL's
// offscreen driver over EGL). The suites run with SDL_VIDEODRIVER=dummy, which has no GL; a driver
// chosen on purpose (x11 under xvfb-run) is kept. Open fails the test with the host's reason when
// no context can be had; the smoke tests never skip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/Window.h"
#include "engine/render/GlRenderer.h"

namespace RenderTest {

struct GlSession {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::GlRenderer> renderer;  // destroyed before the window (declared after)

    ~GlSession() { renderer.reset(); }
};

inline void UseOffscreenDriverUnlessChosen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's shader-cache worker can still be running when the leak checker stops the
    // process's threads at exit, which crashes the checker; tests need no disk cache anyway.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Likewise the software rasteriser's worker threads, which outlive the context: drawing on
    // the calling thread leaves none behind.
    setenv("LP_NUM_THREADS", "0", 0);
}

// `debugUi`: the window also runs the debug UI (hidden until shown).
inline void Open(GlSession& s, bool gles, bool debugUi = false) {
    UseOffscreenDriverUnlessChosen();
    Engine::WindowOptions options;
    options.hidden = true;
    options.forceGles = gles;
    options.debugUi = debugUi;
    options.maxFramesPerSecond = 0;  // tests never wait
    std::string error;
    s.window = Engine::Window::Create(options, &error);
    ASSERT_NE(s.window, nullptr) << "cannot create a GL context on this machine: " << error;
    s.renderer = Engine::GlRenderer::Create(&error);
    ASSERT_NE(s.renderer, nullptr) << "renderer: " << error;
    ASSERT_EQ(s.renderer->IsGles(), gles) << s.renderer->Describe();
}

}  // namespace RenderTest
