/*
 * Checks the plane that marks a multiplier at the end of a level: the text it shows, and the
 * flash, jump and confetti set off when it is activated. The fixture builds a small scene with a
 * mark under a track and hands the plane its white material and label template by writing its
 * fields directly. The tests then step the headless loop and read material and height at chosen
 * moments. Clock and tween manager are static state shared between tests, so they are reset on
 * both sides of each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/level/LevelEndPlane.h"
#include "game/presentation/VFXService.h"

namespace {

using Zorbit::LevelEndPlane;

TEST(LevelEndPlaneText, AlwaysShowsOneDecimalWithAPoint) {
    // 1.25 has an exact binary value, so it is a true tie, and the expected x1.3 demands rounding
    // halves up. 1.04 goes down to x1.0, and whole numbers keep their zero.
    const struct {
        float value;
        const char* text;
    } cases[] = {{3.0f, "x3.0"}, {2.0f, "x2.0"},   {1.5f, "x1.5"}, {1.25f, "x1.3"},
                 {0.0f, "x0.0"}, {10.0f, "x10.0"}, {1.04f, "x1.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelEndPlane::MultiplierText(c.value), c.text) << c.value;
}

class LevelEndPlaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        Engine::TweenManager::Reset();
        vfx = &Zorbit::BuildVFXService(scene);
        Engine::GameObject& track = scene.CreateGameObject("FinalTrack");
        track.GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
        Engine::GameObject& object = scene.CreateGameObject("Mark", &track.GetTransform());
        // The mark stands at local z 10 under a parent at z 40, so its world z is 50, where the
        // confetti is expected. Its local y starts at 0, which lets Height() read the jump's
        // offset directly.
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        renderer = &object.AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(ownMaterial);
        plane = &object.AddComponent<LevelEndPlane>();
        plane->_whiteBlinkMaterial = white;
        plane->_multiplierTextTemplate.emplace(
            "Label", [](Engine::GameObject& label) { label.AddComponent<Engine::TextMesh>(); });
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the tweens are dropped
        // while the scene still exists.
        Engine::TweenManager::Reset();
        Engine::Time::Reset();
    }
    float Height() const { return plane->GetTransform().LocalPosition().y; }

    Engine::Scene scene;
    Zorbit::VFXService* vfx = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    LevelEndPlane* plane = nullptr;
    std::shared_ptr<Engine::Material> ownMaterial = std::make_shared<Engine::Material>("lit");
    std::shared_ptr<Engine::Material> white = std::make_shared<Engine::Material>("unlit");
};

TEST_F(LevelEndPlaneTest, TheLabelIsMadeUnderTheMarkWithTheText) {
    plane->SetMultiplierText(3.0f);
    Engine::TextMesh* label = plane->CurrentMultiplierText();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "x3.0");
    EXPECT_EQ(label->GetTransform().GetParent(), &plane->GetTransform());
}

TEST_F(LevelEndPlaneTest, ActivationFlashesJumpsAndThrowsConfettiAtTheMark) {
    plane->ActivateMultiplier();
    EXPECT_EQ(renderer->GetSharedMaterial(), white);

    const auto& confetti = vfx->Effects(Zorbit::VFXService::EffectType::Confetti);
    ASSERT_EQ(confetti.size(), 1u);
    const glm::vec3 at = confetti[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 50.0f, 1e-4f);
    const glm::vec3 up = confetti[0]->GetTransform().Forward();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turned -90 degrees about x, the burst points up";

    // The jump is sampled three times: near 2.5 after 0.25 s, still in the air at 0.45 s, and back
    // on the ground at 0.70 s. The middle sample also falls just after the 0.4 s of white.
    Engine::HeadlessLoop::RunSeconds(scene, 0.25);
    EXPECT_NEAR(Height(), 2.5f, 0.05f);
    Engine::HeadlessLoop::RunSeconds(scene, 0.2);
    EXPECT_EQ(renderer->GetSharedMaterial(), ownMaterial) << "the white lasts 0.4 s";
    EXPECT_GT(Height(), 0.1f);
    Engine::HeadlessLoop::RunSeconds(scene, 0.25);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
}

TEST_F(LevelEndPlaneTest, TheMaterialComesBackWhileTheGameIsSlowedToAStop) {
    // With game time stopped the material must still return, so the flash has to be timed by a
    // clock the time scale does not touch.
    Engine::Time::SetTimeScale(0.0f);
    plane->ActivateMultiplier();
    Engine::HeadlessLoop::RunSeconds(scene, 0.45);
    EXPECT_EQ(renderer->GetSharedMaterial(), ownMaterial);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f) << "the jump runs on game time";
}

TEST_F(LevelEndPlaneTest, DestroyingTheMarkMidJumpStopsEverything) {
    plane->ActivateMultiplier();
    Engine::HeadlessLoop::RunSeconds(scene, 0.1);
    Engine::Destroy(plane->GetGameObject());
    EXPECT_NO_THROW(Engine::HeadlessLoop::RunSeconds(scene, 1.0));
    EXPECT_EQ(Engine::TweenManager::Count(), 0);
}

}  // namespace
