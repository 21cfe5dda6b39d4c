// The debug window on a real window and GL context (SDL's offscreen driver on Mesa), on either
// API: shown, it draws over the game's frame, and it leaves no GL error for the renderer's own
// check of the next frame. CTest label: render.
#include <gtest/gtest.h>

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
    RenderTest::GlSession s;
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(s, gles, true));
    s.window->SetDebugUiVisible(true);
    ASSERT_TRUE(s.window->DebugUiVisible())
        << "the debug window runs on " << s.renderer->Describe();

    LogCapture log;
    CameraData camera;
    camera.clear = ClearMode::SolidColor;
    camera.backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    PixelImage plain, withWindow;
    for (int frame = 0; frame < 3; ++frame) {
        s.renderer->BeginFrame(camera, {});
        s.renderer->EndFrame();
        ASSERT_TRUE(s.renderer->ReadPixels(plain));
        s.window->DrawOverlay();
        ASSERT_TRUE(s.renderer->ReadPixels(withWindow));
        s.window->Present();
    }
    EXPECT_NE(plain.pixels, withWindow.pixels) << "the window is drawn over the frame";
    EXPECT_EQ(log.Count(LogLevel::Error, "GL error"), 0);
}

TEST(DebugUiOnGl, TheShownWindowDrawsOverTheFrameOnGlCore) {
    CheckDebugWindow(false);
}
TEST(DebugUiOnGl, TheShownWindowDrawsOverTheFrameOnGles) {
    CheckDebugWindow(true);
}

}  // namespace
