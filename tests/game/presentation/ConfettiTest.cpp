/*
 * Follows the confetti from its hidden state under the camera rig through Show and Hide, judging
 * the pieces by where they fall on a 720 by 1280 screen. Pieces come from several particle systems
 * below one object, so the helpers gather or count them over all layers. Show starts the layers
 * but pieces appear as frames are played, whereas Hide empties them at once. Two tests without the
 * fixture cover building with no camera and a component that lacks its particle system.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "framework/camera/CameraService.h"
#include "game/character/CharacterAgent.h"
#include "game/presentation/CameraBuilder.h"
#include "game/presentation/Confetti.h"
#include "game/presentation/MainCamera.h"
#include "tests/game/presentation/CameraRigFixture.h"

namespace {

using Zorbit::Confetti;

class ConfettiTest : public PresentationTesting::CameraRigFixture {
protected:
    void SetUp() override {
        CameraRigFixture::SetUp();
        // The camera where a run leaves it: following a runner on a track that turns.
        PlaceRunner({12.0f, 0.0f, 80.0f}, 35.0f);
        camera->SetTarget(agent);
        // One frame lets the rig move to the runner, so the confetti is built under a camera that
        // is already turned and away from the origin.
        Play(1);
        confetti = &Zorbit::BuildConfetti(scene);
    }

    std::vector<Engine::ParticleSystem*> Layers() const {
        return confetti->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true);
    }
    int Pieces() const {
        int count = 0;
        for (const Engine::ParticleSystem* layer : Layers()) count += layer->ParticleCount();
        return count;
    }
    // Every live piece as the renderer would draw it, in screen pixels (z: view depth).
    std::vector<glm::vec3> ScreenPoints() const {
        std::vector<glm::vec3> points;
        const Engine::Camera& view = camera->CameraService().Camera();
        for (Engine::ParticleSystem* layer : Layers()) {
            for (const Engine::ParticleInstance& piece : layer->BuildInstances()) {
                // Projecting world positions tests the layers' placement under the turned rig as
                // well, which local positions would not.
                points.push_back(view.WorldToScreenPoint(piece.position));
            }
        }
        return points;
    }

    Confetti* confetti = nullptr;
};

TEST_F(ConfettiTest, BuiltHiddenUnderTheCameraRig) {
    EXPECT_FALSE(confetti->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(confetti->GetTransform().IsChildOf(camera->GetTransform()));
    EXPECT_EQ(&confetti->VFX(), confetti->GetGameObject().GetComponent<Engine::ParticleSystem>());
    Play(30);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(ConfettiTest, ShowRainsManyColoursFromAboveTheViewThroughIt) {
    confetti->Show();
    EXPECT_TRUE(confetti->GetGameObject().ActiveInHierarchy());
    for (const Engine::ParticleSystem* layer : Layers()) EXPECT_TRUE(layer->IsPlaying());

    // After a single frame the pieces are still close to where they were born. Screen y grows
    // upwards here: 0.9 * 1280 = 1152 is just below the top edge, and x may overhang the 720
    // pixels by 180 on either side.
    Play(1);
    const std::vector<glm::vec3> born = ScreenPoints();
    ASSERT_FALSE(born.empty());
    for (const glm::vec3& p : born) {
        EXPECT_GT(p.z, 0.0f);             // in front of the camera
        EXPECT_GT(p.y, 1280.0f * 0.9f);   // from the top edge or above it
        EXPECT_GT(p.x, -0.25f * 720.0f);  // across the width of the view
        EXPECT_LT(p.x, 1.25f * 720.0f);
    }

    Play(180);
    const std::vector<glm::vec3> falling = ScreenPoints();
    int inView = 0, lowerHalf = 0;
    for (const glm::vec3& p : falling) {
        // A piece behind the camera can still project to coordinates inside the screen, so the
        // depth is tested too.
        if (p.z > 0.0f && p.x >= 0.0f && p.x <= 720.0f && p.y >= 0.0f && p.y <= 1280.0f) ++inView;
        if (p.y < 640.0f) ++lowerHalf;
    }
    EXPECT_GT(falling.size(), 150u);
    EXPECT_GT(inView, static_cast<int>(falling.size()) / 2);
    EXPECT_GT(lowerHalf, 0);  // they come down, not just hang at the top

    // Distinct hues: the pieces' colours fall into at least five clearly different groups.
    std::set<std::tuple<int, int, int>> hues;
    for (Engine::ParticleSystem* layer : Layers()) {
        for (const Engine::ParticleSystem::Particle& piece : layer->Particles()) {
            // Each channel from 0 to 1 falls into one of three steps: 0.5 gives 1.495, cut to 1,
            // and 1.0 gives 2.99, cut to 2. A factor of 3 would put a full channel into a fourth
            // step of its own.
            const glm::vec4 c = piece.startColor;
            hues.insert({static_cast<int>(c.r * 2.99f), static_cast<int>(c.g * 2.99f),
                         static_cast<int>(c.b * 2.99f)});
        }
    }
    EXPECT_GE(hues.size(), 5u);
}

TEST_F(ConfettiTest, HideStopsAndClearsAndShowStartsAgain) {
    confetti->Show();
    Play(60);
    ASSERT_GT(Pieces(), 0);

    confetti->Hide();
    EXPECT_FALSE(confetti->GetGameObject().ActiveInHierarchy());
    // Read before any frame is played, so Hide itself must have removed the pieces.
    EXPECT_EQ(Pieces(), 0);
    for (const Engine::ParticleSystem* layer : Layers()) EXPECT_FALSE(layer->IsPlaying());
    Play(30);
    EXPECT_EQ(Pieces(), 0);

    confetti->Show();
    Play(10);
    EXPECT_GT(Pieces(), 0);
    for (const Engine::ParticleSystem* layer : Layers()) EXPECT_TRUE(layer->IsPlaying());
}

TEST(ConfettiBuild, WithoutACameraItStandsAtTheRoot) {
    Engine::Scene scene;
    Confetti& confetti = Zorbit::BuildConfetti(scene);
    EXPECT_EQ(confetti.GetTransform().GetParent(), nullptr);
    Engine::Transform& stage = scene.CreateGameObject("Stage").GetTransform();
    // A given parent is used in place of the camera rig.
    EXPECT_EQ(Zorbit::BuildConfetti(scene, &stage).GetTransform().GetParent(), &stage);
}

TEST(ConfettiBuild, WithoutItsOwnParticleSystemIsASetUpError) {
    Engine::Scene scene;
    auto& confetti = scene.CreateGameObject("Confetti").AddComponent<Confetti>();
    // The component can be added by hand without complaint; the lack of a particle system shows
    // when Show needs it.
    EXPECT_THROW(confetti.Show(), std::logic_error);
}

}  // namespace
