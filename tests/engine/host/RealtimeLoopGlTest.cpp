// RealtimeLoop on a real window and GL context (SDL's offscreen driver on Mesa): a
// windowed run of an empty scene writes its last frame as a PNG that is a picture, not
// a blank. CTest label: render.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Scene.h"
#include "engine/host/RealtimeLoop.h"
#include "engine/host/Window.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GlRenderer.h"
#include "tests/engine/core/Journal.h"

using namespace Engine;

namespace {

TEST(RealtimeLoopOnGl, WindowedRunWritesTheLastFrameAsAPicture) {
    EngineTest::ResetEngineGlobals();
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) == "dummy") setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.hidden = true;
    options.debugUi = false;
    options.width = 180;
    options.height = 320;
    options.maxFramesPerSecond = 0;  // no waiting in tests
    std::string error;
    std::unique_ptr<Window> window = Window::Create(options, &error);
    ASSERT_NE(window, nullptr) << "cannot create a GL context on this machine: " << error;
    const std::string shot = testing::TempDir() + "realtime-loop.png";
    std::filesystem::remove(shot);
    {
        std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(&error);
        ASSERT_NE(renderer, nullptr) << error;
        Scene scene;
        RealtimeLoop loop(*window, scene, *renderer);
        loop.SetRenderHook([](IRenderer& r) {
            CameraData camera;
            const glm::vec2 size(r.ViewportSize());
            camera.projection = CameraMath::Perspective(60.0f, size.x / size.y, 0.1f, 100.0f);
            r.BeginFrame(camera, SceneLighting{});
            r.EndFrame();
        });
        RealtimeLoopOptions run;
        run.maxFrames = 3;
        run.screenshotPath = shot;
        const RealtimeLoopResult result = loop.Run(run);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.frames, 3);
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "no readable PNG at " << shot;
    EXPECT_EQ(glm::ivec2(width, height), window->DrawableSize());
    // The sky gradient: many distinct colours, lighter towards the top or bottom.
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        colours.insert(pixels[i * 4] | pixels[i * 4 + 1] << 8 | pixels[i * 4 + 2] << 16);
    }
    const int top = pixels[(width / 2) * 4 + 2];
    const int bottom = pixels[((height - 1) * width + width / 2) * 4 + 2];
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 8u);
    EXPECT_NE(top, bottom);
}

}  // namespace
