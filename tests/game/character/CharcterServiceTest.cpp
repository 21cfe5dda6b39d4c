/*
 * Checks the service that owns the runner's parts, at the points where it changes them together.
 * Restart puts the agent, body, guns and immortality back for a new level, StartControl and
 * FinishControl switch every part on and off, and StartFinalTrack changes the guns. Both Restart
 * and StartControl need a current level and throw without one.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"

#include <stdexcept>

#include "game/character/Character.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunsService.h"
#include "tests/game/character/RunnerFixture.h"

namespace {

using RunnerTest::RunnerFixture;

TEST_F(RunnerFixture, RestartPutsTheRunnerAtTheStartOfTheLevelsStartTrack) {
    auto& immortality = Get<Zorbit::CharacterImmortalityService>();
    Engine::Transform& body = service->Character()->GetTransform();
    // These lines spoil each piece of state that Restart has to repair, so an expectation below
    // can't pass just because SetUp left the right value.
    Agent().SetTrack(nullptr);
    body.SetLocalScale(glm::vec3(0.0f));  // as a dive leaves it
    body.SetPosition({4, 5, 6});
    immortality.EnableGameImmortal();

    service->Restart();

    EXPECT_EQ(Agent().CurrentTrack(), built.track);
    EXPECT_EQ(Agent().Percent().Value(), 0.0f);
    EXPECT_EQ(Agent().Offset().Value(), 0.0f);
    EXPECT_EQ(body.LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(glm::length(body.Position() - built.track->Spline().Evaluate(0.0f)), 0.0f, 1e-5f);
    EXPECT_FALSE(immortality.IsImmortal()) << "the game immortality lasts one level";
    const auto& guns = service->WaterGunService()->Settings();
    EXPECT_EQ(guns.Traits.Angle, LevelGuns().Traits.Angle);
    EXPECT_EQ(guns.Traits.Colors, LevelGuns().Traits.Colors);
}

TEST_F(RunnerFixture, StartControlStartsEveryPartAndFinishControlStopsThem) {
    service->StartControl({360, 200, 0});
    EXPECT_TRUE(Controller().IsControlled());
    EXPECT_TRUE(service->Shooter()->IsShooting());
    EXPECT_TRUE(service->ShootLine()->Shooting().Value());
    EXPECT_TRUE(Get<Zorbit::FXService>().IsStarted());
    EXPECT_TRUE(Get<Zorbit::SlowDownCharacterService>().IsRunning());
    // Half a second of frames shows that the started parts really move the runner and don't only
    // report that they are on.
    Frames(30);
    EXPECT_GT(Agent().Percent().Value(), 0.0f);

    service->FinishControl();
    EXPECT_FALSE(Controller().IsControlled());
    EXPECT_FALSE(service->Shooter()->IsShooting());
    EXPECT_FALSE(service->ShootLine()->Shooting().Value());
    EXPECT_FALSE(Get<Zorbit::FXService>().IsStarted());
    EXPECT_FALSE(Get<Zorbit::SlowDownCharacterService>().IsRunning());
}

TEST_F(RunnerFixture, FinalTrackGunsTakeFullDistanceDensityAndRateAndKeepTheLevelsLook) {
    service->StartFinalTrack();
    // The level's guns use numbers from 0.3 to 0.6, so a 1 here can only come from the final
    // track.
    const auto& traits = service->WaterGunService()->Settings().Traits;
    EXPECT_EQ(traits.Distance, 1.0f);
    EXPECT_EQ(traits.Density, 1.0f);
    EXPECT_EQ(traits.Rate, 1.0f);
    EXPECT_EQ(traits.Angle, LevelGuns().Traits.Angle);
    EXPECT_EQ(traits.Colors, LevelGuns().Traits.Colors);
    // The service must change its own copy of the settings; writing through to the level would
    // leave the stronger guns in place for a replay.
    EXPECT_EQ(built.level->GunsSettings().Traits.Distance, LevelGuns().Traits.Distance)
        << "the level's own settings stay as they are";
}

TEST_F(RunnerFixture, WithoutABuiltLevelTheRunnerRefusesToStart) {
    Engine::DestroyImmediate(built.level->GetGameObject());  // as before the first build
    ASSERT_EQ(levels->CurrentLevel(), nullptr);
    EXPECT_THROW(service->Restart(), std::logic_error);
    EXPECT_THROW(service->StartControl({0, 0, 0}), std::logic_error);
    // The refusal has to come before any part is started, or the runner would be left half under
    // control.
    EXPECT_FALSE(Controller().IsControlled());
}

}  // namespace
