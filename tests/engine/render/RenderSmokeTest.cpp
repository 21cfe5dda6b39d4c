// Render smoke tests: a real GL context on Mesa without a display (SDL's offscreen
// driver over EGL), once on OpenGL 3.3 core and once on OpenGL ES 3.0. They fail with
// the host's reason when no context can be had; they never skip. CTest label: render.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/host/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/LookBookScene.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkyColors.h"
#include "tests/engine/render/GlTestSession.h"

using namespace Engine;

namespace {

using RenderTest::GlSession;
using RenderTest::Open;

glm::vec3 ColorAt(const PixelImage& image, int x, int y) {
    return glm::vec3(image.At(x, y)) / 255.0f;
}

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

void CheckLookBook(bool gles) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    const glm::ivec2 size = s.window->DrawableSize();
    ASSERT_EQ(size, glm::ivec2(540, 960));
    LookBookScene scene;

    PixelImage plain, flashed;
    scene.SetBlinkFactor(0.0f);
    scene.Render(*s.renderer, size, 0);
    ASSERT_TRUE(s.renderer->ReadPixels(plain));
    const RenderStats stats = s.renderer->Stats();
    s.window->Present();
    scene.SetBlinkFactor(1.0f);
    scene.Render(*s.renderer, size, 0);
    ASSERT_TRUE(s.renderer->ReadPixels(flashed));
    const std::string shot =
        ::testing::TempDir() + (gles ? "lookbook-gles.png" : "lookbook-gl.png");
    EXPECT_TRUE(flashed.WritePng(shot));
    std::printf("look-book screenshot: %s (%s)\n", shot.c_str(), s.renderer->Describe().c_str());

    // Not blank: a real picture has many distinct colours.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < flashed.pixels.size(); i += 4 * 7) {
        colours.insert(static_cast<std::uint32_t>(flashed.pixels[i] >> 3) << 10 |
                       static_cast<std::uint32_t>(flashed.pixels[i + 1] >> 3) << 5 |
                       (flashed.pixels[i + 2] >> 3));
    }
    EXPECT_GT(colours.size(), 200u);

    // Sky at the top centre: on the gradient between horizon and top colours.
    const glm::vec4 base = scene.Background();
    const glm::vec3 sky = ColorAt(flashed, size.x / 2, 2);
    EXPECT_LT(DistanceToSegment(sky, glm::vec3(SkyColors::Horizon(base)),
                                glm::vec3(SkyColors::Top(base))),
              0.03f)
        << "sky pixel " << sky.r << "," << sky.g << "," << sky.b;
    EXPECT_GT(sky.b, sky.r);

    // The flashed object turns exactly to its blink colour, and only when flashed.
    const glm::vec2 p = scene.FlashScreenPoint(size);
    const int fx = static_cast<int>(p.x), fy = size.y - 1 - static_cast<int>(p.y);
    const glm::vec3 flash(scene.FlashColor());
    EXPECT_LT(glm::length(ColorAt(flashed, fx, fy) - flash), 0.02f) << "at " << fx << "," << fy;
    EXPECT_GT(glm::length(ColorAt(plain, fx, fy) - flash), 0.3f) << "at " << fx << "," << fy;

    // The PLAY button (UI quads over the scene) is orange at its left end.
    const glm::vec3 button = ColorAt(flashed, 175, size.y - 236);
    EXPECT_GT(button.r, 0.9f);
    EXPECT_GT(button.g, 0.4f);
    EXPECT_LT(button.g, 0.7f);
    EXPECT_LT(button.b, 0.35f);

    // A level's worth of objects stays well under 100 draw calls thanks to instancing.
    EXPECT_GE(scene.ObjectCount(), 200);
    EXPECT_LT(stats.drawCalls, 100);
    EXPECT_GT(stats.instancedBatches, 0);
    EXPECT_GT(stats.triangles, 10000);
}

TEST(RenderSmoke, LookBookOnGlCore) {
    CheckLookBook(false);
}
TEST(RenderSmoke, LookBookOnGles) {
    CheckLookBook(true);
}

// Draws into a render target, then shows it on screen through a UI quad; and moves a
// mesh with a blend shape. Both on either API.
void CheckTargetsAndBlendShapes(bool gles) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    const glm::ivec2 size = s.window->DrawableSize();
    RenderTarget target(64, 64);

    CameraData icon;
    icon.clear = ClearMode::SolidColor;
    icon.backgroundColor = {1, 0, 0, 1};
    s.renderer->BeginFrame(icon, {}, &target);
    s.renderer->EndFrame();

    // A full-screen unlit quad whose blend shape slides it off to the right.
    Mesh quad = Primitives::Quad({2, 2});
    BlendShape slide{"Slide", std::vector<glm::vec3>(quad.VertexCount(), glm::vec3(4, 0, 0)), {}};
    quad.blendShapes.push_back(slide);
    Material unlit("unlit");
    unlit.SetColor("_BaseColor", {0, 1, 0, 1});
    CameraData screen;
    screen.clear = ClearMode::SolidColor;
    screen.backgroundColor = {0, 0, 1, 1};
    screen.view = glm::mat4(1.0f);
    screen.projection = glm::mat4(1.0f);  // the quad is already in clip space at z = 0

    auto frame = [&](float weight) {
        s.renderer->BeginFrame(screen, {});
        const float weights[] = {weight};
        s.renderer->Submit(quad, unlit, glm::mat4(1.0f), weights);
        UiQuad q;
        q.min = {0, 0};
        q.max = {static_cast<float>(size.x) / 4, static_cast<float>(size.y) / 4};
        q.texture = target.ColorTexture().get();
        s.renderer->SubmitUI(std::span(&q, 1));
        s.renderer->EndFrame();
        PixelImage image;
        EXPECT_TRUE(s.renderer->ReadPixels(image));
        return image;
    };
    const PixelImage still = frame(0.0f);
    const PixelImage slid = frame(1.0f);
    const int bottomLeftY = size.y - 10;
    EXPECT_EQ(still.At(10, bottomLeftY), glm::u8vec4(255, 0, 0, 255))
        << "render target shown in the corner";
    EXPECT_EQ(still.At(size.x / 2, size.y / 2), glm::u8vec4(0, 255, 0, 255))
        << "quad covers the centre";
    EXPECT_EQ(slid.At(size.x / 2, size.y / 2), glm::u8vec4(0, 0, 255, 255))
        << "blend shape moved the quad away";
}

TEST(RenderSmoke, RenderTargetsAndBlendShapesOnGlCore) {
    CheckTargetsAndBlendShapes(false);
}
TEST(RenderSmoke, RenderTargetsAndBlendShapesOnGles) {
    CheckTargetsAndBlendShapes(true);
}

}  // namespace
