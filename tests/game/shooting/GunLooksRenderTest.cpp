// The gun, the jet and the hose drawn for real (a GL context on Mesa without a display), from the
// follow camera during a run, at each step of the gun table: the jet and the hose must each
// change a good patch of the picture. With ZORBIT_SHOTS_DIR set, the frames are written there
// as gun-cost-<n>.png. CTest label: render.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelImage.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/core/GameView.h"
#include "game/shooting/Hose.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterJertView.h"
#include "game/track/Coin.h"
#include "tests/engine/render/GlTestSession.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GunLooksRender : public GameCoreTest::GameSceneFixture {
protected:
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            view->Render(*scene, *gl.renderer);
            gl.window->Present();
        }
    }
    Engine::PixelImage Picture() {
        view->Render(*scene, *gl.renderer);
        Engine::PixelImage image;
        EXPECT_TRUE(gl.renderer->ReadPixels(image));
        return image;
    }
    // Pixels that differ clearly between two pictures of the same frame.
    static int Changed(const Engine::PixelImage& a, const Engine::PixelImage& b) {
        int changed = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const glm::vec4 d = glm::vec4(a.At(x, y)) - glm::vec4(b.At(x, y));
                if (glm::length(glm::vec3(d)) > 40.0f) ++changed;
            }
        }
        return changed;
    }

    RenderTest::GlSession gl;
    std::unique_ptr<Zorbit::GameView> view;
};

TEST_F(GunLooksRender, TheJetAndTheHoseArePlainFromTheFollowCameraAtEveryCost) {
    ASSERT_NO_FATAL_FAILURE(RenderTest::Open(gl, false));
    const glm::ivec2 size = gl.window->DrawableSize();
    input->SetScreenSize(size);
    Engine::Camera::SetScreenSize(size);
    Launch();
    view = std::make_unique<Zorbit::GameView>("");
    Draw(5);
    TapPlayArea();
    ASSERT_TRUE(RunUntil(GameCoreTest::State::Game, 10));
    // The weak guns of the first costs cannot fill the heads in time; the run must go on.
    Get<Zorbit::CharacterImmortalityService>().EnableGameImmortal();
    // Coins flying to the money label would cross the jet and blur the comparison.
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        for (Zorbit::Coin* coin : root->GetComponentsInChildren<Zorbit::Coin>()) {
            coin->GetGameObject().SetActive(false);
        }
    }
    Zorbit::ShootLine& line = *Runner().ShootLine();
    auto* jet = line._startPoint->GetGameObject().GetComponent<Zorbit::WaterJertView>();
    ASSERT_NE(jet, nullptr);
    auto* hose = Runner().GetGameObject().GetComponentInChildren<Zorbit::Hose>();
    ASSERT_NE(hose, nullptr);
    auto* tube = hose->GetGameObject().GetComponent<Engine::MeshRenderer>();
    const int area = size.x * size.y;
    const char* out = std::getenv("ZORBIT_SHOTS_DIR");

    for (int cost = 0; cost <= 3; ++cost) {
        SCOPED_TRACE("cost " + std::to_string(cost));
        const float f = static_cast<float>(cost) / 3.0f;
        line.SetDensity(f);
        line.SetDistance(f);
        line.SetAngle(f);
        line.SetRate(f);
        Draw(45);
        const Engine::PixelImage all = Picture();
        if (out) all.WritePng(std::string(out) + "/gun-cost-" + std::to_string(cost) + ".png");

        // The same frame without the jet's drops, then without the hose.
        for (Engine::ParticleSystem* vfx : jet->_vfxs) vfx->GetGameObject().SetActive(false);
        const int jetPixels = Changed(all, Picture());
        for (Engine::ParticleSystem* vfx : jet->_vfxs) vfx->GetGameObject().SetActive(true);
        tube->SetEnabled(false);
        const int hosePixels = Changed(all, Picture());
        tube->SetEnabled(true);
        EXPECT_GT(jetPixels, area / 200) << "the jet covers " << jetPixels << " pixels";
        EXPECT_GT(hosePixels, area / 400) << "the hose covers " << hosePixels << " pixels";
    }
    Engine::Camera::SetScreenSize({540, 960});
}

}  // namespace
