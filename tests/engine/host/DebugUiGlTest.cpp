// The debug window on a real window and GL context (SDL's offscreen driver on Mesa), on either
// API: shown, it draws over the game's frame, and it leaves no GL error for the renderer's own
// check of the next frame. CTest label: render.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PixelImage.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/render/GlTestSession.h"

using namespace Engine;

namespace {

void CheckDebugWindow(bool gles) {
    EngineTest::ResetEngineGlobals();
    RenderTest::UseOffscreenDriverUnlessChosen();
    WindowOptions options;
    options.hidden = true;
    options.forceGles = gles;
    options.width = 180;
    options.height = 320;
    options.maxFramesPerSecond = 0;  // no waiting in tests
    std::string error;
    std::unique_ptr<Window> window = Window::Create(options, &error);
    ASSERT_NE(window, nullptr) << "cannot create a GL context on this machine: " << error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(&error);
    ASSERT_NE(renderer, nullptr) << error;
    ASSERT_EQ(renderer->IsGles(), gles) << renderer->Describe();
    window->SetDebugUiVisible(true);
    ASSERT_TRUE(window->DebugUiVisible()) << "the debug window runs on " << renderer->Describe();

    LogCapture log;
    CameraData camera;
    camera.clear = ClearMode::SolidColor;
    camera.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    PixelImage plain, withWindow;
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(camera, {});
        renderer->EndFrame();
        ASSERT_TRUE(renderer->ReadPixels(plain));
        window->DrawOverlay();
        ASSERT_TRUE(renderer->ReadPixels(withWindow));
        window->Present();
    }
    EXPECT_NE(plain.pixels, withWindow.pixels) << "the window is drawn over the frame";
    EXPECT_EQ(log.Count(LogLevel::Error, "GL error"), 0);
    renderer.reset();
}

TEST(DebugUiOnGl, TheShownWindowDrawsOverTheFrameOnGlCore) {
    CheckDebugWindow(false);
}
TEST(DebugUiOnGl, TheShownWindowDrawsOverTheFrameOnGles) {
    CheckDebugWindow(true);
}

}  // namespace
