// Scene render smoke test: a small component scene (camera, light, a red box, a flashed
// sphere, a particle burst, a blob shadow on the ground) drawn through SceneRenderer on
// a real GL context (SDL's offscreen driver on Mesa), read back at known pixels. It
// fails with the host's reason when no context can be had; it never skips. CTest
// label: render.
#include <gtest/gtest.h>

#include "tests/engine/render/GlTestSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/host/Window.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkyColors.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

using RenderTest::GlSession;
using RenderTest::Open;

glm::vec3 ColorAt(const PixelImage& image, const glm::vec2& screen) {
    // Screen points are from the bottom-left; the image rows run from the top.
    const int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
    return glm::vec3(image.At(x, y)) / 255.0f;
}

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

class SceneRenderSmoke : public RenderScene {
protected:
    std::shared_ptr<Material> Lit(const glm::vec4& color) {
        auto m = std::make_shared<Material>("lit");
        m->SetColor("_BaseColor", color);
        m->SetColor("_RimColor", {1, 1, 1, 0});
        return m;
    }
    void Check(bool gles);
};

void SceneRenderSmoke::Check(bool gles) {
    GlSession s;
    ASSERT_NO_FATAL_FAILURE(Open(s, gles));
    const glm::ivec2 size = s.window->DrawableSize();
    s.renderer->SetViewportSize(size);

    Camera& camera = MakeCamera({0, 3, -7});
    camera.GetTransform().SetEulerAngles({15, 0, 0});
    camera.backgroundColor = {0.38f, 0.68f, 1.0f, 1.0f};
    Light& sun = Place("Sun", {}).AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({50, 30, 0});

    auto ground = std::make_shared<const Mesh>(Primitives::Plane({40, 40}));
    Place("Ground", {0, 0, 5}).AddComponent<MeshRenderer>(ground, Lit({0.5f, 0.85f, 0.45f, 1}));
    MeshRenderer& redBox = MakeBox("RedBox", {-1.3f, 0.5f, 0});
    redBox.SetSharedMaterial(Lit({1, 0, 0, 1}));
    const glm::vec4 blink(1.0f, 0.1f, 0.85f, 1.0f);
    auto sphereMesh = std::make_shared<const Mesh>(Primitives::UvSphere(0.6f, 32, 20));
    auto& sphere = Place("Sphere", {1.3f, 0.8f, 0})
                       .AddComponent<MeshRenderer>(sphereMesh, Lit({0.3f, 0.6f, 1, 1}));
    sphere.GetMaterial()->SetColor("_BlinkColor", blink);
    sphere.GetMaterial()->SetFloat("_BlinkFactor", 1.0f);
    BlobShadow& shadow = Place("Marker", {0, 0.5f, -2.5f}).AddComponent<BlobShadow>();
    shadow.size = 1.4f;
    shadow.opacity = 0.6f;
    GameObject& burstObject = Place("Burst", {0, 2.2f, 1});
    burstObject.SetActive(false);
    auto& burst = burstObject.AddComponent<ParticleSystem>();
    burst.main.playOnAwake = false;
    burst.main.startSpeed = {1.0f, 2.0f};
    burst.main.startSize = {0.2f, 0.35f};
    burst.main.startColor = MinMaxColor::Single({1.0f, 0.6f, 0.1f, 1.0f});
    burst.main.autoRandomSeed = false;
    burstObject.SetActive(true);
    burst.Emit(40);
    Step();

    SceneRenderer sceneRenderer;
    ASSERT_TRUE(sceneRenderer.Render(scene, *s.renderer));
    PixelImage image;
    ASSERT_TRUE(s.renderer->ReadPixels(image));
    const RenderStats stats = s.renderer->Stats();
    const std::string shot =
        ::testing::TempDir() + (gles ? "scene-render-gles.png" : "scene-render-gl.png");
    EXPECT_TRUE(image.WritePng(shot));
    std::printf("scene render screenshot: %s (%s)\n", shot.c_str(), s.renderer->Describe().c_str());
    s.window->Present();

    EXPECT_EQ(sceneRenderer.LastFrame().submitted, 5);
    EXPECT_EQ(stats.submittedParticles, 40);

    // Sky at the top centre: on the gradient between the horizon and top colours.
    const glm::vec3 sky = ColorAt(image, {size.x / 2.0f, size.y - 3.0f});
    EXPECT_LT(DistanceToSegment(sky, glm::vec3(SkyColors::Horizon(camera.backgroundColor)),
                                glm::vec3(SkyColors::Top(camera.backgroundColor))),
              0.03f)
        << "sky " << sky.r << "," << sky.g << "," << sky.b;

    // The flashed sphere shows exactly its blink colour at its projected centre.
    const glm::vec3 centre = camera.WorldToScreenPoint(sphere.GetTransform().Position());
    const glm::vec3 flashed = ColorAt(image, glm::vec2(centre));
    EXPECT_LT(glm::length(flashed - glm::vec3(blink)), 0.02f)
        << "sphere " << flashed.r << "," << flashed.g << "," << flashed.b;

    // The red box is red where it is.
    const glm::vec3 red = ColorAt(image, camera.WorldToScreenPoint({-1.3f, 0.6f, -0.5f}));
    EXPECT_GT(red.r, 0.5f);
    EXPECT_LT(red.g, 0.2f);
    EXPECT_LT(red.b, 0.25f);

    // The blob shadow darkens the ground under the marker, and only there.
    const glm::vec3 under = ColorAt(image, camera.WorldToScreenPoint({0, 0, -2.5f}));
    const glm::vec3 beside = ColorAt(image, camera.WorldToScreenPoint({0, 0, -4.0f}));
    EXPECT_LT(under.g, beside.g - 0.15f) << "under " << under.g << " beside " << beside.g;
    EXPECT_GT(beside.g, 0.6f) << "plain ground";
}

TEST_F(SceneRenderSmoke, ComponentSceneOnGlCore) {
    Check(false);
}
TEST_F(SceneRenderSmoke, ComponentSceneOnGles) {
    Check(true);
}

}  // namespace
