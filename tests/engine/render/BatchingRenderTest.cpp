// Batching on a real GL context (SDL's offscreen driver on Mesa), once on OpenGL 3.3 core and
// once on OpenGL ES 3.0: submits that share a draw still show their own colours and shapes,
// and merging never changes what lies on top of what (transparent meshes, UI quads across
// texture changes). The camera is the identity, so models place quads in clip space. CTest
// label: render.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/engine/render/GlTestSession.h"

using namespace Engine;

namespace {

using RenderTest::GlSession;
using RenderTest::Open;

constexpr glm::vec4 kBackground{0.0f, 0.0f, 0.0f, 1.0f};

CameraData ClipSpaceCamera() {
    CameraData camera;
    camera.clear = ClearMode::SolidColor;
    camera.backgroundColor = kBackground;
    camera.position = {0.0f, 0.0f, -10.0f};  // transparent submits sort by distance to it
    return camera;
}

SceneLighting NoFog() {
    SceneLighting lighting;
    lighting.fogEnd = lighting.fogStart;
    return lighting;
}

// A quad of half size `half` centred at clip-space (x, y), at depth z.
glm::mat4 At(float x, float y, float half, float z = 0.0f) {
    return glm::scale(glm::translate(glm::mat4(1.0f), {x, y, z}), glm::vec3(half));
}

// The pixel under clip-space (x, y), as read back (rows from the top).
glm::vec3 Pixel(const PixelImage& image, float x, float y) {
    const int px = static_cast<int>((x + 1.0f) * 0.5f * static_cast<float>(image.width));
    const int py = static_cast<int>((1.0f - y) * 0.5f * static_cast<float>(image.height));
    return glm::vec3(image.At(px, py)) / 255.0f;
}

// The pixel at UI coordinates (pixels from the bottom-left).
glm::vec3 UiPixel(const PixelImage& image, int x, int y) {
    return glm::vec3(image.At(x, image.height - 1 - y)) / 255.0f;
}

void ExpectColor(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 0.02f)
        << what << ": got " << actual.r << "," << actual.g << "," << actual.b << " wanted "
        << expected.r << "," << expected.g << "," << expected.b;
}

std::shared_ptr<Material> Unlit(const glm::vec4& color, BlendMode blend = BlendMode::Opaque) {
    auto m = std::make_shared<Material>("unlit");
    m->SetColor("_BaseColor", color);
    m->SetBlend(blend);
    m->SetDoubleSided(true);
    return m;
}

glm::vec3 Over(const glm::vec3& below, const glm::vec4& top) {
    return glm::mix(below, glm::vec3(top), top.a);
}

// One quad mesh, three materials of one key (two flashed in their own colours, one plain):
// a single instanced draw, every quad in its own colour. Then blend-shaped meshes of two
// sizes, each drawn twice at its own weight, and two particle systems tinted by their
// materials: every instance where its own weights and tint put it.
void CheckInstancesKeepTheirOwnLooks(bool gles) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    s.renderer->SetViewportSize(s.window->DrawableSize());
    const Mesh quad = Primitives::Quad({2, 2});

    auto red = Unlit({0.5f, 0.5f, 0.5f, 1});
    red->SetColor("_BlinkColor", {1, 0, 0, 1});
    red->SetFloat("_BlinkFactor", 1.0f);
    auto green = Unlit({0.5f, 0.5f, 0.5f, 1});
    green->SetColor("_BlinkColor", {0, 1, 0, 1});
    green->SetFloat("_BlinkFactor", 1.0f);
    auto blue = Unlit({0, 0, 1, 1});
    s.renderer->BeginFrame(ClipSpaceCamera(), NoFog());
    s.renderer->Submit(quad, *red, At(-0.5f, 0.5f, 0.2f));
    s.renderer->Submit(quad, *green, At(0.5f, 0.5f, 0.2f));
    s.renderer->Submit(quad, *blue, At(0.0f, -0.5f, 0.2f));
    s.renderer->EndFrame();
    PixelImage flashed;
    ASSERT_TRUE(s.renderer->ReadPixels(flashed));
    EXPECT_EQ(s.renderer->Stats().drawCalls, 1) << "three submits of one key, one draw";
    ExpectColor(Pixel(flashed, -0.5f, 0.5f), {1, 0, 0}, "flashed red");
    ExpectColor(Pixel(flashed, 0.5f, 0.5f), {0, 1, 0}, "flashed green");
    ExpectColor(Pixel(flashed, 0.0f, -0.5f), {0, 0, 1}, "plain blue");
    s.window->Present();

    // Blend shapes: a shape slides the mesh right by 8 of its own units (0.8 in clip space at
    // scale 0.1); a small quad and a subdivided plane, so the second draw's vertices start
    // further on in the frame's blend-shaped vertices.
    const auto withSlide = [](Mesh mesh) {
        mesh.blendShapes.push_back(
            {"Slide", std::vector<glm::vec3>(mesh.VertexCount(), glm::vec3(8, 0, 0)), {}});
        return mesh;
    };
    const Mesh small = withSlide(Primitives::Quad({2, 2}));
    const Mesh plane = withSlide(Primitives::Plane({2, 2}, 3));
    ASSERT_NE(small.VertexCount(), plane.VertexCount());
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), {1, 0, 0});
    auto white = Unlit({1, 1, 1, 1});
    const float half[] = {0.5f}, full[] = {1.0f};
    auto tintRed = std::make_shared<Material>("particles");
    tintRed->SetBlend(BlendMode::Alpha);
    tintRed->SetColor("_BaseColor", {1, 0, 0, 1});
    auto tintGreen = std::make_shared<Material>("particles");
    tintGreen->SetBlend(BlendMode::Alpha);
    tintGreen->SetColor("_BaseColor", {0, 1, 0, 1});
    const ParticleInstance left{{-0.5f, -0.7f, 0.0f}, 0.3f, glm::vec4(1.0f), 0.0f};
    const ParticleInstance right{{0.5f, -0.7f, 0.0f}, 0.3f, glm::vec4(1.0f), 0.0f};

    s.renderer->BeginFrame(ClipSpaceCamera(), NoFog());
    s.renderer->Submit(small, *white, At(-0.8f, 0.7f, 0.1f), half);
    s.renderer->Submit(small, *white, At(-0.8f, 0.4f, 0.1f), full);
    s.renderer->Submit(plane, *white, At(-0.8f, 0.1f, 0.1f) * upright, half);
    s.renderer->Submit(plane, *white, At(-0.8f, -0.2f, 0.1f) * upright, full);
    s.renderer->SubmitParticles(std::span(&left, 1), *tintRed);
    s.renderer->SubmitParticles(std::span(&right, 1), *tintGreen);
    s.renderer->EndFrame();
    PixelImage shaped;
    ASSERT_TRUE(s.renderer->ReadPixels(shaped));
    for (float y : {0.7f, 0.4f, 0.1f, -0.2f}) {
        const bool whole = y == 0.4f || y == -0.2f;
        const float lands = whole ? 0.0f : -0.4f;
        ExpectColor(Pixel(shaped, lands, y), {1, 1, 1}, "where its weight moved it");
        ExpectColor(Pixel(shaped, -0.8f, y), glm::vec3(kBackground), "left its rest place");
        ExpectColor(Pixel(shaped, whole ? -0.4f : 0.0f, y), glm::vec3(kBackground),
                    "not where the other weight would have moved it");
    }
    ExpectColor(Pixel(shaped, -0.5f, -0.7f), {1, 0, 0}, "red-tinted particle");
    ExpectColor(Pixel(shaped, 0.5f, -0.7f), {0, 1, 0}, "green-tinted particle");
    EXPECT_EQ(s.renderer->Stats().calls.particles, 1) << "two systems of one texture, one draw";
}

// Transparent quads back to front: A (far, left and centre), B (textured, so drawn apart;
// centre), C (near, like A). Where C stays clear of B it may join A's draw; where it overlaps
// B it must still blend over B. UI quads: textured, plain, another texture, the first again,
// the second again and a plain one, each over the last; then ten quads of ten textures in a
// row, each over the one before.
void CheckOrderIsKept(bool gles) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    const glm::ivec2 size = s.window->DrawableSize();
    s.renderer->SetViewportSize(size);
    const Mesh quad = Primitives::Quad({2, 2});
    const glm::vec4 redA{1, 0, 0, 0.5f}, greenB{0, 1, 0, 0.5f}, blueC{0, 0, 1, 0.5f};
    auto a = Unlit(redA, BlendMode::Alpha);
    auto b = Unlit(greenB, BlendMode::Alpha);
    b->SetTexture("_BaseMap", Texture::SolidColor({1, 1, 1, 1}));  // another draw state
    auto c = Unlit(blueC, BlendMode::Alpha);
    const glm::vec3 bg(kBackground);

    for (const bool cOverB : {false, true}) {
        s.renderer->BeginFrame(ClipSpaceCamera(), NoFog());
        s.renderer->Submit(quad, *c, At(cOverB ? 0.0f : 0.7f, 0.0f, 0.15f, 0.1f));
        s.renderer->Submit(quad, *b, At(0.0f, 0.0f, 0.15f, 0.3f));
        s.renderer->Submit(quad, *a, glm::scale(At(-0.3f, 0.0f, 1.0f, 0.5f), {0.5f, 0.3f, 1}));
        s.renderer->EndFrame();
        PixelImage image;
        ASSERT_TRUE(s.renderer->ReadPixels(image));
        const glm::vec3 underB = Over(Over(bg, redA), greenB);
        if (cOverB) {
            ExpectColor(Pixel(image, 0.0f, 0.0f), Over(underB, blueC), "C over B over A");
        } else {
            ExpectColor(Pixel(image, 0.0f, 0.0f), underB, "B over A");
            ExpectColor(Pixel(image, 0.7f, 0.0f), Over(bg, blueC), "C on its own");
        }
        ExpectColor(Pixel(image, -0.6f, 0.0f), Over(bg, redA), "A on its own");
        s.window->Present();
    }

    const auto first = Texture::SolidColor({1, 0, 0, 1});
    const auto second = Texture::SolidColor({0, 0, 1, 1});
    std::vector<UiQuad> quads;
    const auto add = [&](float from, float to, float y, const Texture* texture, glm::vec4 color) {
        UiQuad q;
        q.min = {from, y};
        q.max = {to, y + 60.0f};
        q.texture = texture;
        q.color = color;
        quads.push_back(q);
    };
    add(0, 200, 100, first.get(), glm::vec4(1));
    add(50, 250, 100, nullptr, {0, 1, 0, 1});
    add(100, 300, 100, second.get(), glm::vec4(1));
    add(150, 350, 100, first.get(), glm::vec4(1));
    add(400, 500, 100, second.get(), glm::vec4(1));
    add(450, 530, 100, nullptr, {1, 1, 0, 1});
    std::vector<std::shared_ptr<Texture>> ten;
    std::vector<glm::vec3> tenColors;
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 color(static_cast<float>(i) / 9.0f, 1.0f - static_cast<float>(i) / 9.0f,
                              static_cast<float>(i % 3) / 2.0f);
        ten.push_back(Texture::SolidColor(glm::vec4(color, 1)));
        tenColors.push_back(color);
        add(40.0f * static_cast<float>(i), 40.0f * static_cast<float>(i) + 60.0f, 300,
            ten.back().get(), glm::vec4(1));
    }
    s.renderer->BeginFrame(ClipSpaceCamera(), NoFog());
    s.renderer->SubmitUI(quads);
    s.renderer->EndFrame();
    PixelImage ui;
    ASSERT_TRUE(s.renderer->ReadPixels(ui));
    ExpectColor(UiPixel(ui, 25, 130), {1, 0, 0}, "first texture");
    ExpectColor(UiPixel(ui, 75, 130), {0, 1, 0}, "plain quad over it");
    ExpectColor(UiPixel(ui, 125, 130), {0, 0, 1}, "second texture over that");
    ExpectColor(UiPixel(ui, 175, 130), {1, 0, 0}, "first texture again, on top");
    ExpectColor(UiPixel(ui, 325, 130), {1, 0, 0}, "the top quad's own end");
    ExpectColor(UiPixel(ui, 425, 130), {0, 0, 1}, "the second texture again");
    ExpectColor(UiPixel(ui, 475, 130), {1, 1, 0}, "a plain quad over it");
    for (int i = 0; i < 10; ++i) {
        ExpectColor(UiPixel(ui, 40 * i + 20, 330), tenColors[static_cast<std::size_t>(i)],
                    "each of ten textures, under the next");
    }
}

TEST(BatchingOnGl, InstancesKeepTheirOwnLooksOnGlCore) {
    CheckInstancesKeepTheirOwnLooks(false);
}
TEST(BatchingOnGl, InstancesKeepTheirOwnLooksOnGles) {
    CheckInstancesKeepTheirOwnLooks(true);
}
TEST(BatchingOnGl, OrderIsKeptOnGlCore) {
    CheckOrderIsKept(false);
}
TEST(BatchingOnGl, OrderIsKeptOnGles) {
    CheckOrderIsKept(true);
}

}  // namespace
