// The gates as the player sees them, drawn for real (a GL context on Mesa without a display):
// a pair from the runner's camera (4 up, 6 behind the runner, the pair 8 ahead of him) and
// from the game's camera, and a money and an evolve gate. Pictures go to /tmp/gates/*.png.
// The checks: good is blue and bad is red where the planes are, and the labels are drawn
// (near-white text on the planes). CTest label: render.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/track/GateIcons.h"
#include "game/track/GateTemplates.h"
#include "game/track/GateViewAssets.h"
#include "tests/engine/core/Journal.h"
#include "tests/engine/render/GlTestSession.h"

namespace {

using Currency = Zorbit::Gate::Currency;
using Zorbit::GateDescription;
using Zorbit::GateViewKind;

constexpr float kTrackWidth = 3.0f;
constexpr float kGatesAhead = 8.0f;  // of the runner, who stands at the origin
const char* const kFolder = "/tmp/gates";

GateDescription Describe(GateViewKind view, Currency currency, float value, bool isBest = false) {
    return GateDescription::Of(view, currency, value, isBest);
}

glm::vec3 ColorAt(const Engine::PixelImage& image, const glm::vec3& screen) {
    // Screen points are from the bottom left; image rows run from the top.
    const int x = static_cast<int>(screen.x);
    const int y = image.height - 1 - static_cast<int>(screen.y);
    return glm::vec3(image.At(x, y)) / 255.0f;
}

// The brightest pixel (smallest channel as high as possible) in a box around a screen point:
// white text has all three channels high, a blue or red plane does not.
float WhitestAround(const Engine::PixelImage& image, const glm::vec3& screen, int radius) {
    float best = 0.0f;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const glm::vec3 c = ColorAt(image, screen + glm::vec3(dx, dy, 0));
            best = std::max(best, std::min({c.r, c.g, c.b}));
        }
    }
    return best;
}

class GateLookTest : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::RenderSettings::Reset();
        std::filesystem::create_directories(kFolder);
        std::map<Currency, Zorbit::BoostGateView::BoostData> boost;
        boost[Currency::BoostDistance] = {"Range", Zorbit::GateIcons::Make("range")};
        boost[Currency::BoostRate] = {"Rate", Zorbit::GateIcons::Make("rate")};
        boost[Currency::BoostAngle] = {"Spread", Zorbit::GateIcons::Make("spread")};
        boost[Currency::ChangeWaterJet] = {"Water", Zorbit::GateIcons::Make("water")};
        const std::string fontPath = Engine::Font::FindDefaultPath();
        ASSERT_FALSE(fontPath.empty()) << "no font for the labels";
        std::shared_ptr<const Engine::Font> font = Engine::Font::Load(fontPath);
        ASSERT_NE(font, nullptr);
        assets = std::make_shared<const Zorbit::GateViewAssets>(
            Zorbit::MakeGateViewAssets(std::move(boost), font));

        auto ground = std::make_shared<Engine::Material>("lit");
        ground->SetColor("_BaseColor", {0.98f, 0.87f, 0.66f, 1.0f});
        scene.CreateGameObject("Ground").AddComponent<Engine::MeshRenderer>(
            std::make_shared<const Engine::Mesh>(Engine::Primitives::Plane({7.0f, 80.0f})), ground);
        Engine::Light& sun = scene.CreateGameObject("Sun").AddComponent<Engine::Light>();
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        camera = &scene.CreateGameObject("Camera").AddComponent<Engine::Camera>();
        camera->SetMain(true);
        camera->backgroundColor = {0.55f, 0.78f, 0.98f, 1.0f};
    }
    void TearDown() override {
        Engine::RenderSettings::Reset();
        Engine::Camera::SetScreenSize({540, 960});
    }

    void LookFrom(const glm::vec3& position, const glm::vec3& target) {
        camera->GetTransform().SetPositionAndRotation(
            position, Engine::Quaternion::LookRotation(target - position, {0, 1, 0}));
    }
    Engine::PixelImage Shoot(RenderTest::GlSession& gl, const std::string& name) {
        Engine::HeadlessLoop::Step(scene);
        Engine::SceneRenderer renderer;
        EXPECT_TRUE(renderer.Render(scene, *gl.renderer));
        Engine::PixelImage image;
        EXPECT_TRUE(gl.renderer->ReadPixels(image));
        const std::string path = std::string(kFolder) + "/" + name + ".png";
        EXPECT_TRUE(image.WritePng(path));
        std::printf("gate picture: %s\n", path.c_str());
        gl.window->Present();
        return image;
    }
    glm::vec3 Screen(const glm::vec3& world) const { return camera->WorldToScreenPoint(world); }

    std::shared_ptr<const Zorbit::GateViewAssets> assets;
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
};

TEST_F(GateLookTest, APairReadsGoodAndBadAtAGlanceFromTheRunnersCamera) {
    RenderTest::GlSession gl;
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
    gl.renderer->SetViewportSize(gl.window->DrawableSize());
    scene.Instantiate(
        Zorbit::GatePairTemplate(Describe(GateViewKind::Boost, Currency::BoostDistance, 0.3f, true),
                                 Describe(GateViewKind::Boost, Currency::BoostRate, -0.2f),
                                 kTrackWidth, assets),
        glm::vec3(0, 0, kGatesAhead), Engine::Quaternion::Identity);

    struct View {
        const char* picture;
        glm::vec3 camera;
        glm::vec3 target;
    };
    const View views[] = {
        {"pair-runner-camera", {0, 4, -6}, {0, 1.4f, kGatesAhead}},
        {"pair-game-camera", {0, 9.5f, -9}, {0, 0, 4}},
    };
    for (const View& view : views) {
        LookFrom(view.camera, view.target);
        const Engine::PixelImage image = Shoot(gl, view.picture);
        // The lower part of each plane, clear of label and icon.
        const glm::vec3 good = ColorAt(image, Screen({-1.5f, 0.5f, kGatesAhead - 0.1f}));
        const glm::vec3 bad = ColorAt(image, Screen({1.5f, 0.5f, kGatesAhead - 0.1f}));
        EXPECT_GT(good.b, good.r + 0.15f) << view.picture << ": the good gate is blue";
        EXPECT_GT(bad.r, bad.b + 0.15f) << view.picture << ": the bad gate is red";
        // The labels: near-white text on the coloured planes.
        for (float x : {-1.5f, 1.5f}) {
            EXPECT_GT(WhitestAround(image, Screen({x, 1.55f, kGatesAhead - 0.1f}), 12), 0.85f)
                << view.picture << ": the label at x " << x << " is drawn";
        }
    }
}

TEST_F(GateLookTest, MoneyAndEvolveGatesShowTheirLabels) {
    RenderTest::GlSession gl;
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
    gl.renderer->SetViewportSize(gl.window->DrawableSize());
    scene.Instantiate(
        Zorbit::GateTemplate(Describe(GateViewKind::Money, Currency::BoostAngle, 50.0f),
                             kTrackWidth, assets),
        glm::vec3(-1.5f, 0, kGatesAhead), Engine::Quaternion::Identity);
    scene.Instantiate(Zorbit::GateTemplate(Describe(GateViewKind::Evolve, Currency::Evolve, 1.0f),
                                           kTrackWidth, assets),
                      glm::vec3(1.5f, 0, kGatesAhead), Engine::Quaternion::Identity);
    LookFrom({0, 4, -6}, {0, 1.4f, kGatesAhead});
    const Engine::PixelImage image = Shoot(gl, "money-evolve-runner-camera");
    EXPECT_GT(WhitestAround(image, Screen({-1.5f, 1.55f, kGatesAhead - 0.1f}), 12), 0.85f);
    EXPECT_GT(WhitestAround(image, Screen({1.5f, 1.95f, kGatesAhead - 0.1f}), 12), 0.85f);
    const glm::vec3 field = ColorAt(image, Screen({1.5f, 0.3f, kGatesAhead - 0.1f}));
    EXPECT_GT(field.g, field.r + 0.1f) << "the positive evolve field is green";
}

}  // namespace
