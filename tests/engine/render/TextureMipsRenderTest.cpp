// Mipmapped textures on a real GL context (SDL's offscreen driver on Mesa), once on OpenGL 3.3
// core and once on OpenGL ES 3.0: a texture drawn far smaller than its size is sampled from a
// complete chain of the right way up, whether the chain was made beside the pixels, by the
// renderer as it uploads, or made and then outdated by new pixels. CTest label: render.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/GlTestSession.h"

using namespace Engine;

namespace {

using RenderTest::GlSession;
using RenderTest::Open;

constexpr int kSize = 64;

// Red on the top half, blue on the bottom half (rows from the top down), opaque.
std::shared_ptr<Texture> RedOverBlue() {
    std::vector<std::uint8_t> px(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
            const bool top = y < kSize / 2;
            p[0] = top ? 255 : 0;
            p[1] = 0;
            p[2] = top ? 0 : 255;
        }
    }
    return std::make_shared<Texture>(kSize, kSize, std::move(px));
}

enum class Chain { MadeBeside, MadeAtUpload, Outdated };

// The pixel at UI coordinates (pixels from the bottom-left).
glm::vec3 UiPixel(const PixelImage& image, int x, int y) {
    return glm::vec3(image.At(x, image.height - 1 - y)) / 255.0f;
}

void ExpectColor(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_LT(glm::length(actual - expected), 0.03f)
        << what << ": got " << actual.r << "," << actual.g << "," << actual.b << " wanted "
        << expected.r << "," << expected.g << "," << expected.b;
}

void CheckMinifiedTexture(bool gles, Chain chain) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    std::shared_ptr<Texture> texture = RedOverBlue();
    if (chain != Chain::MadeAtUpload) texture->BuildMips();
    glm::vec3 top{1, 0, 0}, bottom{0, 0, 1};
    if (chain == Chain::Outdated) {
        // Green over yellow now: the chain made of red over blue must not be drawn.
        std::vector<std::uint8_t>& px = texture->MutablePixels();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            const bool upper = i < px.size() / 2;
            px[i] = upper ? 0 : 255;
            px[i + 1] = 255;
            px[i + 2] = 0;
        }
        texture->MarkChanged();
        top = {0, 1, 0};
        bottom = {1, 1, 0};
    }
    // The texture at an eighth of its size (its 8 x 8 level), at a thirty-second (2 x 2) and at
    // a sixty-fourth (its last texel: the mean of both halves).
    std::vector<UiQuad> quads;
    for (const int side : {8, 2, 1}) {
        UiQuad q;
        q.min = glm::vec2(static_cast<float>(20 * side), 40.0f);
        q.max = q.min + glm::vec2(static_cast<float>(side));
        q.texture = texture.get();
        quads.push_back(q);
    }
    CameraData camera;
    camera.clear = ClearMode::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    s.renderer->BeginFrame(camera, SceneLighting{});
    s.renderer->SubmitUI(quads);
    s.renderer->EndFrame();
    PixelImage image;
    ASSERT_TRUE(s.renderer->ReadPixels(image));
    ExpectColor(UiPixel(image, 160 + 1, 40 + 6), top, "an eighth, upper half");
    ExpectColor(UiPixel(image, 160 + 6, 40 + 1), bottom, "an eighth, lower half");
    ExpectColor(UiPixel(image, 40, 41), top, "a thirty-second, upper texel");
    ExpectColor(UiPixel(image, 40, 40), bottom, "a thirty-second, lower texel");
    ExpectColor(UiPixel(image, 20, 40), (top + bottom) * 0.5f, "a sixty-fourth");
}

TEST(TextureMipsOnGl, AChainMadeBesideThePixelsIsDrawnOnGlCore) {
    CheckMinifiedTexture(false, Chain::MadeBeside);
}
TEST(TextureMipsOnGl, AChainMadeBesideThePixelsIsDrawnOnGles) {
    CheckMinifiedTexture(true, Chain::MadeBeside);
}
TEST(TextureMipsOnGl, ATextureWithoutAChainGetsOneAtUploadOnGlCore) {
    CheckMinifiedTexture(false, Chain::MadeAtUpload);
}
TEST(TextureMipsOnGl, ATextureWithoutAChainGetsOneAtUploadOnGles) {
    CheckMinifiedTexture(true, Chain::MadeAtUpload);
}
TEST(TextureMipsOnGl, AnOutdatedChainIsNotDrawnOnGlCore) {
    CheckMinifiedTexture(false, Chain::Outdated);
}
TEST(TextureMipsOnGl, AnOutdatedChainIsNotDrawnOnGles) {
    CheckMinifiedTexture(true, Chain::Outdated);
}

}  // namespace
