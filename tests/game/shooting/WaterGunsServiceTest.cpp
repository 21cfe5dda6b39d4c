// The gun service and the gun view: the model follows the sum of the jet's rate, distance and
// angle factors through the level's gun table, is picked once per set-up, tilts with the
// runner's sideways offset, and spins on boosts and bought upgrades. A rig of the runner's gun
// parts (no body): a shoot line, an agent without a track (its offset factor is the offset), a
// rotator holding the gun container, and a table of counting test templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterAgent.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/level/LevelGunsStorage.h"
#include "game/meta/UpgradePlayerService.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGun.h"
#include "game/shooting/WaterGunView.h"
#include "game/shooting/WaterGunsService.h"
#include "game/track/Gate.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/meta/UpgradesRig.h"

namespace {

using Currency = Zorbit::Gate::Currency;

class WaterGunsTest : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        Engine::TweenManager::Reset();
        scene = std::make_unique<Engine::Scene>();
        // The table below stores addresses into this vector, so all four templates must be in
        // place before it is filled: a later insertion could move them and leave the table
        // pointing at freed memory.
        for (const char* name : {"Mid", "Cheap", "Top", "Beyond"}) {
            templates.emplace_back(name, [this](Engine::GameObject& gun) {
                gun.AddComponent<Zorbit::WaterGun>();
                ++made;
            });
        }
        // Deliberately out of cost order: the cheapest is not the first.
        table._data = {{&templates[0], 1.0f},
                       {&templates[1], 0.5f},
                       {&templates[2], 3.0f},
                       {&templates[3], 3.5f}};
        settings.Storage = &table;

        root = &scene->CreateGameObject("Runner");
        // The runner stays inactive while its parts are wired, and each test wakes it through
        // Wake. Components whose start-up reads these fields would otherwise run before they are
        // set.
        root->SetActive(false);
        Engine::Transform& hands =
            scene->CreateGameObject("Hands", &root->GetTransform()).GetTransform();
        rotator = &scene->CreateGameObject("GunRotator", &hands).GetTransform();
        // The model container hangs below the rotator, so a spin of the rotator carries whichever
        // model is shown and is not lost when the model is swapped.
        container = &scene->CreateGameObject("GunContainer", rotator).GetTransform();
        line = &hands.GetGameObject().AddComponent<Zorbit::ShootLine>();
        line->_startPoint = &hands;
        agent = &root->AddComponent<Zorbit::CharacterAgent>();
        shooter = &root->AddComponent<Zorbit::CharacterShooter>();
        shooter->_shootLine = line;
        view = &hands.GetGameObject().AddComponent<Zorbit::WaterGunView>();
        view->_characterAgent = agent;
        view->_gunContainer = container;
        view->_gunRotator = rotator;
        view->_rotateAnge = 20.0f;
        view->_animationDuration = 0.5f;
        guns = &root->AddComponent<Zorbit::WaterGunsService>();
        guns->_waterShooter = line;
        guns->_shooter = shooter;
        guns->_gunView = view;
    }
    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Reset();
        EngineTest::ResetEngineGlobals();
    }

    void Wake() { root->SetActive(true); }
    // Steps of 1/60 s make the 0.5 s spin last 30 frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Time::Advance(1.0 / 60.0);
            scene->Frame();
        }
    }
    std::string Shown() const {
        const Engine::Transform* gun = guns->CurrentGun();
        return gun ? gun->GetGameObject().GetName() : "none";
    }
    // Which way the rotator's forward has turned: > 0 to the right (a positive turn about y).
    float RotatorTurn() const { return (rotator->LocalRotation() * glm::vec3(0, 0, 1)).x; }

    std::unique_ptr<Engine::Scene> scene;
    std::vector<Engine::Template> templates;
    Zorbit::LevelGunsStorage table;
    Zorbit::Level::GunsSettingsData settings;
    int made = 0;
    Engine::GameObject* root = nullptr;
    Engine::Transform* rotator = nullptr;
    Engine::Transform* container = nullptr;
    Zorbit::ShootLine* line = nullptr;
    Zorbit::CharacterAgent* agent = nullptr;
    Zorbit::CharacterShooter* shooter = nullptr;
    Zorbit::WaterGunView* view = nullptr;
    Zorbit::WaterGunsService* guns = nullptr;
};

// The dearest gun whose cost does not exceed the sum is chosen, and the cheapest when none
// qualifies. A sum of 0.99 misses Mid's 1 and falls to Cheap at 0.5. Three factors of at most 1
// sum to at most 3, which just reaches Top and leaves Beyond at 3.5 out of range.
TEST_F(WaterGunsTest, TheModelIsPickedByRatePlusDistancePlusAngle) {
    struct Case {
        const char* name;
        float distance, density, angle, rate;
        const char* gun;
    };
    const Case cases[] = {
        {"all zero: the cheapest, though listed second", 0, 0, 0, 0, "Cheap"},
        {"density does not count", 0, 1, 0, 0, "Cheap"},
        {"a sum of exactly 1", 0.5f, 0, 0.25f, 0.25f, "Mid"},
        {"just below 1", 0.5f, 0, 0.25f, 0.24f, "Cheap"},
        {"the final track: every factor 1", 1, 1, 1, 1, "Top"},
    };
    Wake();
    for (const Case& c : cases) {
        settings.Traits = {c.distance, c.density, c.angle, c.rate, {}};
        guns->Setup(settings);
        EXPECT_EQ(Shown(), c.gun) << c.name;
    }
}

// Loading the traits changes several factors in turn. Picking a gun on each change would raise the
// count above one and could show a model for a half-loaded sum.
TEST_F(WaterGunsTest, ASetupMakesOneModelAfterAllTraitsAreLoaded) {
    Wake();
    settings.Traits = {0.5f, 0.2f, 0.25f, 0.25f, {}};
    guns->Setup(settings);
    EXPECT_EQ(made, 1) << "the set-up's own factor changes pick no gun";
    EXPECT_EQ(Shown(), "Mid");
    EXPECT_EQ(guns->GunsStorage(), &table);

    // Setting the same factor again still counts as a change: a new model of the same gun.
    Engine::Transform* before = guns->CurrentGun();
    // Unlike the derived jet values, which stay silent when nothing changes, a repeated factor
    // still triggers a new pick. The new model is current at once, before the frame that removes
    // the old one.
    line->SetAngle(0.25f);
    EXPECT_EQ(made, 2);
    EXPECT_NE(guns->CurrentGun(), before);
    EXPECT_EQ(Shown(), "Mid");
    Frames(1);
    EXPECT_EQ(container->ChildCount(), 1) << "the old model is gone by the end of the frame";
}

// The first set-up has a table and makes the one model. The second has none, so neither its full
// traits nor the later rate change may swap the gun: the earlier table must not stay in use.
TEST_F(WaterGunsTest, WithoutATableNoModelIsMadeOrChanged) {
    Wake();
    guns->Setup(settings);
    Engine::Transform* shown = guns->CurrentGun();
    Zorbit::Level::GunsSettingsData bare;
    bare.Traits = {1, 1, 1, 1, {}};
    guns->Setup(bare);
    line->SetRate(0.0f);
    EXPECT_EQ(guns->CurrentGun(), shown);
    EXPECT_EQ(made, 1);
}

TEST_F(WaterGunsTest, TheTiltRollsTheModelAndTheNextModelKeepsIt) {
    root->GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});  // the track turns
    Wake();
    guns->Setup(settings);
    struct Case {
        float offsetFactor;
        float roll;
    };
    // The roll is the offset factor times the 20 degree limit with its sign reversed, so -0.4
    // gives +8. The runner's 30 degree yaw must survive in the model's world rotation.
    for (const Case c : {Case{1.0f, -20.0f}, Case{-0.4f, 8.0f}, Case{0.0f, 0.0f}}) {
        agent->Offset().SetValue(c.offsetFactor);
        const glm::quat expected = Engine::Quaternion::Euler(0.0f, 30.0f, c.roll);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(guns->CurrentGun()->Rotation(), expected)), 1.0f, 1e-5f)
            << "offset factor " << c.offsetFactor;
    }
    agent->Offset().SetValue(0.5f);
    const glm::quat tilted = guns->CurrentGun()->LocalRotation();
    // The offset does not change again after this, so the new model has to take over the tilt
    // already in force and not wait for the next offset change.
    line->SetRate(1.0f);  // a new model
    EXPECT_NEAR(std::abs(glm::dot(guns->CurrentGun()->LocalRotation(), tilted)), 1.0f, 1e-6f);
}

TEST_F(WaterGunsTest, ASpinTurnsFullyAndARestartBeginsFromRest) {
    Wake();
    guns->Setup(settings);
    view->AnimateBoost(true);
    // RotatorTurn is the sine of the turn, so its sign tells the direction only during the first
    // half of a spin. Six frames, or 0.1 s, is early enough to read it.
    Frames(6);
    EXPECT_GT(RotatorTurn(), 0.5f) << "a positive boost turns right first";
    view->AnimateBoost(false);
    // The first spin had already turned well to the right. Had the second carried on from there,
    // one frame could not have brought it left of rest.
    Frames(1);
    EXPECT_LT(RotatorTurn(), 0.0f) << "rewound to rest, then turning left";
    // Together with the frame above this makes 31 frames, just past the 30 of a full spin. The
    // absolute value is needed because a whole turn may end on either sign of the quaternion.
    Frames(30);
    EXPECT_NEAR(std::abs(rotator->LocalRotation().w), 1.0f, 1e-4f) << "a whole turn, back at rest";
}

// Hiding only deactivates the model: CurrentGun still returns it, and showing it again needs no
// new pick.
TEST_F(WaterGunsTest, HideAndShowTakeTheModelAway) {
    Wake();
    guns->Setup(settings);
    guns->HideGun();
    EXPECT_FALSE(guns->CurrentGun()->GetGameObject().ActiveInHierarchy());
    guns->ShowGun();
    EXPECT_TRUE(guns->CurrentGun()->GetGameObject().ActiveInHierarchy());
}

// The boost and upgrade services come from the container; a boost that changes no factor spins
// the model it already shows, one that changes a factor swaps it and spins.
class WaterGunsBoostTest : public WaterGunsTest {
protected:
    // The runner must still be asleep when its services are injected, so Wake comes after the
    // injection and the container's start. The set-up then sums to exactly 1, so every test begins
    // with Mid shown and one model made.
    void SetUp() override {
        WaterGunsTest::SetUp();
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
        rig->Load();
        container.BindInstance<Zorbit::UpgradePlayerService>(rig->Make());
        trigger = &scene->CreateGameObject("Body").AddComponent<Zorbit::CharacterTrigger>();
        runner = &scene->CreateGameObject("Service").AddComponent<Zorbit::CharcterService>();
        runner->_characterTrigger = trigger;
        runner->_shootLine = line;
        runner->_shooter = shooter;
        container.BindSingle<Zorbit::BoostWaterJetService>(
            Engine::WithArgs<Zorbit::CharcterService>{});
        container.BindInstance<Zorbit::CharcterService>(*runner);
        container.InjectGameObject(*root);
        container.Start();
        Wake();
        settings.Traits = {0.5f, 0.0f, 0.25f, 0.25f, {}};
        guns->Setup(settings);
    }
    // The container is disposed while the scene's objects still exist, then the base class
    // destroys the scene, and the rig goes last.
    void TearDown() override {
        container.Dispose();
        WaterGunsTest::TearDown();
        rig.reset();
    }
    // Hands the gate's collider straight to the trigger, so no physics step or movement is needed
    // for the boost to take effect.
    void Pass(Currency currency, float value, std::vector<glm::vec4> colors = {}) {
        Engine::GameObject& object = scene->CreateGameObject("Gate");
        object.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        Zorbit::Gate& gate = object.AddComponent<Zorbit::Gate>();
        gate._data.Currency = currency;
        gate._data.Value = value;
        gate._data.IsBest = true;
        gate._data.JetColors = std::move(colors);
        trigger->OnTriggerEnter(*object.GetComponent<Engine::Collider>());
    }

    // Hides the base class's member of the same name: inside this class and its tests, container
    // is the injection container and not the transform that holds the gun model.
    Engine::DiContainer container;
    std::unique_ptr<MetaTest::UpgradesRig> rig;
    Zorbit::CharacterTrigger* trigger = nullptr;
    Zorbit::CharcterService* runner = nullptr;
};

// A colour change alters none of the factors in the cost, so the count stays at the one model made
// by the set-up.
TEST_F(WaterGunsBoostTest, NewWaterSpinsTheGunButKeepsTheModel) {
    Engine::Transform* shown = guns->CurrentGun();
    Pass(Currency::ChangeWaterJet, 1.0f, {{0.2f, 0.9f, 0.3f, 1.0f}, {1, 1, 1, 1}});
    EXPECT_EQ(guns->CurrentGun(), shown);
    EXPECT_EQ(made, 1);
    Frames(6);
    EXPECT_GT(RotatorTurn(), 0.5f);
}

// The boost takes the rate from 0.25 to 0, so the sum falls from 1 to 0.75, below Mid's cost. The
// spin starts to the left because the value is negative.
TEST_F(WaterGunsBoostTest, AWeakeningGateSwapsTheModelAndSpinsBackwards) {
    Pass(Currency::BoostRate, -0.25f);
    EXPECT_EQ(Shown(), "Cheap");
    Frames(6);
    EXPECT_LT(RotatorTurn(), -0.5f);
}

TEST_F(WaterGunsBoostTest, ABoughtUpgradeCountsInTheCostAndSpinsForwards) {
    line->SetDistance(0.75f);  // cost 1.25
    EXPECT_EQ(Shown(), "Mid");
    rig->service->Upgradelevel(Zorbit::PlayerUpgrade::Distance);  // bonus 0.25: cost 1.5
    line->SetRate(1.0f);                                          // cost 2.5
    line->SetAngle(1.0f);                                         // cost 3.25
    // The factors now total 1 + 1 + 1 = 3, exactly Top's cost. Without the upgrade the distance
    // would stay at 0.75 and the sum of 2.75 would still show Mid.
    EXPECT_EQ(Shown(), "Top") << "the distance bonus completes the sum";
    // No frame has run since the purchase, so these are the first six of its spin; the model swaps
    // made in between must not have cancelled it.
    Frames(6);
    EXPECT_GT(RotatorTurn(), 0.5f);
}

}  // namespace
