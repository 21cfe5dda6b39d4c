// The game's scene drawn for real (a GL context on Mesa without a display): the main menu shows
// the 3D level under the screens. CTest label: render.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/RectTransform.h"
#include "game/character/Character.h"
#include "game/core/GameView.h"
#include "game/ui/LevelLabelUI.h"
#include "tests/engine/render/GlTestSession.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GameRenderSmoke : public GameCoreTest::GameSceneFixture {};

glm::vec3 ColorAt(const Engine::PixelImage& image, glm::vec2 screen) {
    // Screen points are from the bottom left; image rows run from the top.
    const int x = static_cast<int>(screen.x);
    const int y = image.height - 1 - static_cast<int>(screen.y);
    return glm::vec3(image.At(x, y)) / 255.0f;
}

TEST_F(GameRenderSmoke, TheMainMenuShowsTheRunnerOnHisTrackUnderTheHud) {
    RenderTest::GlSession gl;
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
    const glm::ivec2 size = gl.window->DrawableSize();
    input->SetScreenSize(size);
    Engine::Camera::SetScreenSize(size);
    Launch();
    Zorbit::GameView view("");
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        view.Render(*scene, *gl.renderer);
        gl.window->Present();
    }
    view.Render(*scene, *gl.renderer);
    Engine::PixelImage frame;
    ASSERT_TRUE(gl.renderer->ReadPixels(frame));

    // The sky at the screen's left edge (the level's track runs up the middle), at the height of
    // what is compared with it: the sky is a vertical gradient.
    const auto skyAt = [&](float y) { return ColorAt(frame, {2.0f, y}); };
    // Just in front of the runner's feet: the track, not the sky.
    const glm::vec3 feet = Runner().Character()->GetTransform().Position();
    const glm::vec3 ahead = Engine::Camera::Main()->WorldToScreenPoint(feet + glm::vec3(0, 0, 2));
    EXPECT_GT(glm::length(ColorAt(frame, ahead) - skyAt(ahead.y)), 0.15f) << "the ground is drawn";
    // The level badge at the top: drawn over the 3D scene, clearly not the sky.
    auto* badge = Canvas().GetGameObject().GetComponentInChildren<Zorbit::LevelLabelUI>();
    ASSERT_NE(badge, nullptr);
    const glm::vec2 badgeCentre =
        badge->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    EXPECT_GT(glm::length(ColorAt(frame, badgeCentre + glm::vec2(40, 0)) - skyAt(badgeCentre.y)),
              0.15f)
        << "the HUD is drawn";
    Engine::Camera::SetScreenSize({540, 960});
}

}  // namespace
