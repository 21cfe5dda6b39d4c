/*
 * Checks the links between the shooter, its shoot line and the gun service on a bare runner,
 * calling them directly without injection, a gun view or any frame steps. Starting and finishing
 * the shooter must switch the line's flag at once. A gun set-up must carry the jet's traits into
 * the line, where clamping happens, and put the shooter back to plain water.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunsService.h"
#include "tests/engine/core/Journal.h"

namespace {

class Shooting : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        runner = &scene->CreateGameObject("Runner");
    }
    void TearDown() override {
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* runner = nullptr;
};

TEST_F(Shooting, ShooterSwitchesItsLineWithIt) {
    auto& line = runner->AddComponent<Zorbit::ShootLine>();
    auto& shooter = runner->AddComponent<Zorbit::CharacterShooter>();
    shooter._shootLine = &line;
    shooter.StartShoot();
    EXPECT_TRUE(shooter.IsShooting());
    EXPECT_TRUE(line.Shooting().Value());
    shooter.FinishShoot();
    EXPECT_FALSE(shooter.IsShooting());
    EXPECT_FALSE(line.Shooting().Value());
}

TEST_F(Shooting, SetupLoadsTheJetTraitsIntoTheLineAndCleansTheWater) {
    auto& line = runner->AddComponent<Zorbit::ShootLine>();
    auto& shooter = runner->AddComponent<Zorbit::CharacterShooter>();
    auto& guns = runner->AddComponent<Zorbit::WaterGunsService>();
    guns._waterShooter = &line;
    guns._shooter = &shooter;
    // Raised beforehand so that the later check can prove that the set-up clears it.
    shooter.SetIsPoopJet(true);
    const glm::vec4 secondColour = line.JetColors()[1].Value();

    Zorbit::Level::GunsSettingsData settings;
    const glm::vec4 green{0.2f, 0.9f, 0.4f, 1.0f};
    settings.Traits = {0.1f, 0.2f, 0.3f, 1.4f, {green}};
    guns.Setup(settings);
    EXPECT_FLOAT_EQ(line.__DebugDistanceFactor().Value(), 0.1f);
    EXPECT_FLOAT_EQ(line.DensityFactor().Value(), 0.2f);
    EXPECT_FLOAT_EQ(line.AngleFactor().Value(), 0.3f);
    EXPECT_FLOAT_EQ(line.__DebugRateFactor().Value(), 1.0f) << "clamped by the line";
    EXPECT_EQ(line.JetColors()[0].Value(), green);
    EXPECT_EQ(line.JetColors()[1].Value(), secondColour);
    EXPECT_FALSE(shooter.IsPoopJet());

    // Handed straight to the line, three colours would throw; the set-up has to absorb the
    // surplus. The second entry turning green shows that the colours that fit are still loaded.
    settings.Traits.Colors = {green, green, green};  // more than the line holds
    EXPECT_NO_THROW(guns.Setup(settings));
    EXPECT_EQ(line.JetColors()[1].Value(), green);
}

}  // namespace
