// The renderer's check of the GL error flag on a real context: it reads the flag at the end of the
// first frames and then only now and then (reading it waits for the GPU), so an error raised
// between two reads is still reported, once, and never again after that. CTest label: render.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/render/GlTestSession.h"

using namespace Engine;

namespace {

TEST(GlErrorCheck, AnErrorBetweenChecksIsReportedOnceAtALaterFrame) {
    EngineTest::ResetEngineGlobals();
    RenderTest::GlSession s;
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(s, false));
    LogCapture log;
    CameraData camera;
    camera.clear = ClearMode::SolidColor;
    auto frame = [&] {
        s.renderer->BeginFrame(camera, {});
        s.renderer->EndFrame();
    };
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(log.Count(LogLevel::Error, "GL error"), 0) << "a clean frame raises no error";

    glEnable(0xFFFFu);  // not a capability: GL_INVALID_ENUM, left in the flag
    int reportedAfter = 0;
    for (int i = 1; i <= 200 && log.Count(LogLevel::Error, "GL error") == 0; ++i) {
        frame();
        reportedAfter = i;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "GL error"), 1) << "the error in the flag is reported";
    EXPECT_GT(reportedAfter, 1) << "frame 21 is past the first frames: it does not read the flag";

    glEnable(0xFFFFu);
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(log.Count(LogLevel::Error, "GL error"), 1) << "only the first error is reported";
}

}  // namespace
