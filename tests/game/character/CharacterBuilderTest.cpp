/*
 * Checks the runner that BuildCharacter assembles in a scene: the links between his parts, the
 * trigger volume on his body, and the meshes that make him and his gun visible. Tests reach the
 * parts through the service the builder returns, in a scene made anew for each test. The last test
 * sets a service without parts beside a built one to show which of them dependent services accept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/Character.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterImmortalityService.h"
#include "game/character/CharacterLoseService.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/character/SlowDownCharacterConfig.h"
#include "game/character/SlowDownCharacterService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGunsService.h"
#include "game/storage/DVRWrapper.h"
#include "tests/engine/core/Journal.h"

namespace {

class Builder : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
    }
    void TearDown() override {
        // Destroys the runner and all else in the scene before the globals are reset for the next
        // test.
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(Builder, EveryPartIsWiredToTheOthers) {
    Zorbit::CharcterService& service = Zorbit::BuildCharacter(*scene);
    // These are ASSERTs because the checks below dereference the parts; a null one ends the test
    // here.
    ASSERT_NE(service.Agent(), nullptr);
    ASSERT_NE(service.Controller(), nullptr);
    ASSERT_NE(service.Character(), nullptr);
    ASSERT_NE(service.CharacterTrigger(), nullptr);
    ASSERT_NE(service.ShootLine(), nullptr);
    ASSERT_NE(service.Shooter(), nullptr);
    ASSERT_NE(service.WaterGunService(), nullptr);
    // Non-null is not enough: each part must point at the very object the service hands out, or
    // the controller could steer an agent other than the one its users see.
    EXPECT_EQ(service.Agent()->_character, service.Character());
    EXPECT_EQ(service.Controller()->_agent, service.Agent());
    EXPECT_EQ(service.Shooter()->_shootLine, service.ShootLine());
    ASSERT_NE(service.ShootLine()->_startPoint, nullptr);
    ASSERT_NE(service.Character()->EyeTarget(), nullptr);
    EXPECT_TRUE(service.Character()->EyeTarget()->IsChildOf(service.Character()->GetTransform()))
        << "heads look at the moving body";
    EXPECT_TRUE(service.GetGameObject().ActiveInHierarchy());
}

TEST_F(Builder, BodyCarriesTheTriggerVolumeThatReportsContacts) {
    Zorbit::CharcterService& service = Zorbit::BuildCharacter(*scene);
    Engine::GameObject& body = service.Character()->GetGameObject();
    // Compared by address, so whoever takes the trigger from the service gets the one sitting on
    // this body, next to its collider.
    EXPECT_EQ(body.GetComponent<Zorbit::CharacterTrigger>(), service.CharacterTrigger());
    EXPECT_NE(body.GetComponent<Engine::TriggerBody>(), nullptr);
    // Looked up by the base type, which leaves the builder free to choose the collider's shape.
    const Engine::Collider* collider = body.GetComponent<Engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
}

TEST_F(Builder, RunnerIsVisibleWithAGunInHisHands) {
    Zorbit::CharcterService& service = Zorbit::BuildCharacter(*scene);
    // A lower bound, so that meshes can be added to the model without breaking the test.
    EXPECT_GE(
        service.Character()->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>().size(),
        8u);
    Engine::Transform* gun = service.WaterGunService()->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->IsChildOf(service.Character()->GetTransform())) << "the gun moves with him";
    EXPECT_FALSE(gun->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>().empty());
}

TEST_F(Builder, ServicesRefuseARunnerWhosePartsWereNotSet) {
    auto& bare = scene->CreateGameObject("Bare").AddComponent<Zorbit::CharcterService>();
    Zorbit::DVRWrapper dvr;
    Zorbit::CharacterImmortalityService immortality(dvr);
    Zorbit::SlowDownCharacterConfig config;
    // The service is a temporary that is dropped at once, so the refusal has to come from its
    // constructor and not from a later call.
    EXPECT_THROW(Zorbit::CharacterLoseService(bare, immortality), std::logic_error);
    EXPECT_THROW(Zorbit::SlowDownCharacterService(bare, config), std::logic_error);
    // The same immortality service and config are passed again; only the runner differs, which
    // pins the exceptions above on his missing parts.
    Zorbit::CharcterService& built = Zorbit::BuildCharacter(*scene);
    EXPECT_NO_THROW(Zorbit::CharacterLoseService(built, immortality));
    EXPECT_NO_THROW(Zorbit::SlowDownCharacterService(built, config));
}

}  // namespace
