// The track objects drawn for real (a GL context on Mesa without a display), written to
// /tmp/track/*.png for a look: a sand wall before, while and after washing, a sand tower before
// and after with its chest opening, the three chest looks, and coin flasks filling.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/track/Chest.h"
#include "game/track/CoinFlask.h"
#include "game/track/FlaskLiquid.h"
#include "game/track/SandTower.h"
#include "game/track/SandWall.h"
#include "game/track/TrackTemplates.h"
#include "game/track/TweenAnimator.h"
#include "tests/engine/render/GlTestSession.h"
#include "tests/game/track/TrackFixture.h"

namespace {

// Each test places track objects between the camera and the ground set up here, takes a shot with
// Shot and reads colours back with At. The sampled world points are picked for this camera, so
// moving or turning it changes what those points show.
class TrackLook : public TrackTest::TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // A fatal failure inside Open ends SetUp here, because the lines below and each Shot need
        // the window and renderer it provides.
        ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
        std::filesystem::create_directories("/tmp/track");
        Engine::GameObject& eye = scene->CreateGameObject("Camera");
        eye.GetTransform().SetPosition({0, 4.5f, -9});
        // The camera stands on the negative z side looking down by 18 degrees, so its centre line
        // crosses z = 0 at about 4.5 - 9 * tan(18°) = 1.6 units up. That is why the points sampled
        // on object faces have a negative z.
        eye.GetTransform().SetEulerAngles({18, 0, 0});
        camera = &eye.AddComponent<Engine::Camera>();
        Engine::Light& sun = scene->CreateGameObject("Sun").AddComponent<Engine::Light>();
        sun.GetTransform().SetEulerAngles({50, 30, 0});
        auto ground = std::make_shared<const Engine::Mesh>(Engine::Primitives::Plane({30, 30}));
        auto grass = std::make_shared<Engine::Material>("lit");
        grass->SetColor("_BaseColor", {0.55f, 0.8f, 0.5f, 1});
        scene->CreateGameObject("Ground").AddComponent<Engine::MeshRenderer>(ground, grass);
    }
    void TearDown() override {
        // The fixture is torn down while the renderer still exists; the renderer goes last.
        TrackFixture::TearDown();
        gl.renderer.reset();
    }

    // Draws the scene, writes /tmp/track/<name>.png and returns the picture.
    Engine::PixelImage Shot(const std::string& name) {
        gl.renderer->SetViewportSize(gl.window->DrawableSize());
        Engine::SceneRenderer renderer;
        EXPECT_TRUE(renderer.Render(*scene, *gl.renderer));
        Engine::PixelImage image;
        EXPECT_TRUE(gl.renderer->ReadPixels(image));
        EXPECT_TRUE(image.WritePng("/tmp/track/" + name + ".png"));
        gl.window->Present();
        return image;
    }
    // The colour where a world point lands on the picture.
    glm::vec3 At(const Engine::PixelImage& image, const glm::vec3& world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and picture rows count down from the top, so y = 0
        // reads row height - 1. Nothing is clamped here, so the point must land on the picture.
        // The division brings byte channels into 0..1.
        return glm::vec3(image.At(static_cast<int>(screen.x),
                                  image.height - 1 - static_cast<int>(screen.y))) /
               255.0f;
    }
    // Works on channels in 0..1 and asks for red well above blue. The ground's base colour fails
    // it, with red only 0.55 - 0.5 = 0.05 above blue, so grass is not taken for sand.
    static bool Sandy(const glm::vec3& c) { return c.r > c.b + 0.15f && c.g > c.b; }

    RenderTest::GlSession gl;
    Engine::Camera* camera = nullptr;
};

TEST_F(TrackLook, ASandWallWashesAwaySegmentBySegment) {
    Zorbit::SandWallShape shape;
    shape.Segments = 3;
    shape.Width = 7.0f;
    auto& wall =
        *Place(Zorbit::SandWallTemplate(shape), {0, 0, 0}).GetComponent<Zorbit::SandWall>();
    const glm::vec3 top(0.0f, 2.1f, -0.5f);  // high on the middle segment's face
    const Engine::PixelImage before = Shot("sandwall_before");
    EXPECT_TRUE(Sandy(At(before, top)));
    // Weights of 0, 35 and 70 put three stages of washing side by side in one picture. The
    // renderer is driven directly, so no spraying has to be simulated.
    for (int i = 0; i < 3; ++i) wall._wallMeshRenderer->SetBlendShapeWeight(i, 35.0f * i);
    Shot("sandwall_washing");
    for (int i = 0; i < 3; ++i) wall._wallMeshRenderer->SetBlendShapeWeight(i, 100.0f);
    const Engine::PixelImage after = Shot("sandwall_after");
    EXPECT_FALSE(Sandy(At(after, top))) << "the sand has gone down";
    EXPECT_TRUE(Sandy(At(after, {0.0f, 0.1f, -1.0f}))) << "and lies in a low pile";
}

TEST_F(TrackLook, ASandTowerWashesDownToItsOpenChest) {
    auto& tower = *Place(Zorbit::SandTowerTemplate(2), {0, 0, 0}).GetComponent<Zorbit::SandTower>();
    Frames(1);
    const Engine::PixelImage intact = Shot("sandtower_intact");
    EXPECT_TRUE(Sandy(At(intact, {0.0f, 2.5f, -1.2f})));
    // The mound is sunk and the chest opened by hand; the 0.2 s that follow let the opening
    // animation run before the shot.
    tower._towerMeshRenderer->SetBlendShapeWeight(0, 90.0f);
    tower._chest->OpenChest();
    Seconds(0.2);
    const Engine::PixelImage opened = Shot("sandtower_chest_opening");
    const glm::vec3 side(-1.0f, 2.0f, -1.0f);  // the mound's upper flank
    // Both colours come from the same world point, so a clear distance between them means that
    // another surface is now seen there.
    EXPECT_GT(glm::length(At(opened, side) - At(intact, side)), 0.1f) << "the mound has gone";
}

TEST_F(TrackLook, ChestsInTheirThreeLooks) {
    for (int look = 0; look < 3; ++look) {
        // Looks 0, 1 and 2 stand at x = -2.5, 0 and 2.5.
        auto& chest = *Place(Zorbit::ChestTemplate(), {-2.5f + 2.5f * look, 0, 0})
                           .GetComponent<Zorbit::Chest>();
        chest.InitChest(look);
        chest.GetTransform().SetEulerAngles({0, 20, 0});
        // Only the middle chest is told to open, so the two outer ones, whose colours are compared
        // below, keep the same pose.
        if (look == 1) chest.ChestAnimator()->SetTrigger(std::string(Zorbit::Chest::Open));
    }
    Seconds(0.5);
    const Engine::PixelImage image = Shot("chests");
    const glm::vec3 wood = At(image, {-2.5f, 0.4f, -0.5f});
    const glm::vec3 gold = At(image, {2.5f, 0.4f, -0.5f});
    EXPECT_GT(glm::length(wood - gold), 0.15f) << "the looks differ";
}

TEST_F(TrackLook, CoinFlasksFillAsTheyAreSprayed) {
    for (int i = 0; i < 3; ++i) {
        // The flasks at x = -2.2, 0 and 2.2 get fills of 0, 0.45 and 0.9.
        auto& flask = *Place(Zorbit::CoinFlaskTemplate(4, 5), {-2.2f + 2.2f * i, 0, 0})
                           .GetComponent<Zorbit::CoinFlask>();
        flask.SetFill(0.45f * i, 0.0f);
    }
    Place(Zorbit::CoinTemplate(), {0, 0, -3});
    Frames(2);
    const Engine::PixelImage image = Shot("coinflasks");
    const glm::vec3 emptyLow = At(image, {-2.2f, 0.5f, -0.7f});
    const glm::vec3 fullLow = At(image, {2.2f, 0.5f, -0.7f});
    // Comparing how far blue exceeds red in two flasks at the same height avoids fixing an exact
    // water colour, which would depend on the light.
    EXPECT_GT(fullLow.b - fullLow.r, emptyLow.b - emptyLow.r) << "the fuller flask shows water";
}

}  // namespace
