/*
 * Checks a service that plays particle effects in a scene and keeps a separate list of effect
 * objects for each type. Playing reuses a stopped object of that type, moved to the new place, and
 * adds another when the existing one is still running. A type without a template gives a warning
 * and no effect. Tests advance time by running the scene headless.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/VFXService.h"

namespace {

using Zorbit::VFXService;
using Type = VFXService::EffectType;

class VFXServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine clock is static, so it is reset before and after each test to keep one test's
        // time out of the next.
        Engine::Time::Reset();
        service = &Zorbit::BuildVFXService(scene);
    }
    void TearDown() override { Engine::Time::Reset(); }

    void Play(Type type, glm::vec3 at) {
        service->PlayEffect(type, at, Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), 0.5f);
    }

    Engine::Scene scene;
    VFXService* service = nullptr;
};

TEST_F(VFXServiceTest, TheServiceIsTheSceneInstanceWhileItLives) {
    EXPECT_EQ(VFXService::Instance(), service);
}

TEST_F(VFXServiceTest, AThirdEffectReusesTheFirstStoppedOneWhereItIsNeeded) {
    Play(Type::MoneyCoin, {0, 0, 0});
    Engine::HeadlessLoop::RunSeconds(scene, 1.0);
    Play(Type::MoneyCoin, {0, 0, 5});
    const auto& effects = service->Effects(Type::MoneyCoin);
    ASSERT_EQ(effects.size(), 2u) << "the first is still playing";
    Engine::GameObject* first = effects[0];
    // The first has now run for 2.5 s and the second for 1.5 s, so the effect must last somewhere
    // between the two for this test to hold.
    Engine::HeadlessLoop::RunSeconds(scene, 1.5);  // the first is done, the second not yet
    Play(Type::MoneyCoin, {3, 0, 9});
    ASSERT_EQ(effects.size(), 2u);
    // The height of 0.5 that Play passes is added to the y of 0.
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(3.0f, 0.5f, 9.0f));
    EXPECT_TRUE(first->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(VFXServiceTest, EachTypeKeepsItsOwnEffects) {
    Play(Type::Confetti, {0, 0, 0});
    Play(Type::MoneyCoinShower, {0, 0, 0});
    EXPECT_EQ(service->Effects(Type::Confetti).size(), 1u);
    EXPECT_EQ(service->Effects(Type::MoneyCoinShower).size(), 1u);
    EXPECT_TRUE(service->Effects(Type::MoneyCoin).empty());
}

TEST_F(VFXServiceTest, ATypeWithoutATemplateWarnsByNameAndPlaysNothing) {
    // Only the first template stays, and it must belong to a type other than the one played below.
    // The list needs at least one entry for begin() + 1 to be valid.
    service->effectTemplates.erase(service->effectTemplates.begin() + 1,
                                   service->effectTemplates.end());
    Engine::LogCapture log;
    Play(Type::MoneyCoinShower, {0, 0, 0});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "MoneyCoinShower"), 1);
    EXPECT_TRUE(service->Effects(Type::MoneyCoinShower).empty());
    // Looking at a type's effects makes no list for it: the next call still finds no template.
    Play(Type::MoneyCoinShower, {0, 0, 0});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "MoneyCoinShower"), 2);
    EXPECT_TRUE(service->Effects(Type::MoneyCoinShower).empty());
}

}  // namespace
