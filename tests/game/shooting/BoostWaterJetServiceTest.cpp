// The boost service: each jet gate the runner's trigger reports changes the shoot line or the
// water as its currency says (upgrade bonuses included), is used up first, and is announced on
// OnBoosted; Evolve gates never reach it. Gates are reported through the trigger's own
// contact sorting (CharacterTrigger::OnTriggerEnter with the gate's collider).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/character/CharacterTrigger.h"
#include "game/character/CharcterService.h"
#include "game/shooting/BoostWaterJetService.h"
#include "game/shooting/CharacterShooter.h"
#include "game/track/Gate.h"
#include "tests/game/meta/UpgradesRig.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

using Currency = Zorbit::Gate::Currency;
using Zorbit::Gate;
using Zorbit::PlayerUpgrade;

// Test colours that are easy to tell apart: mud and foam make a two-colour jet, clear a one-colour
// jet.
const glm::vec4 kMud(0.45f, 0.30f, 0.12f, 1.0f);
const glm::vec4 kFoam(0.80f, 0.70f, 0.50f, 1.0f);
const glm::vec4 kClear(0.30f, 0.70f, 1.00f, 1.0f);

// Drives the service through the real chain: Touch() hands a gate's collider to the trigger, the
// runner passes the gate on, the service changes the shoot line or the shooter, and OnBoosted
// fills the two lists. All of it happens within the Touch() call, so the tests check results
// straight afterwards without running frames.
class BoostWaterJetServiceTest : public ShootingTest::ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        // Bonus 0.2 for both kinds at level 1, none at level 0.
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
        // The second number of a pair is the bonus, and the position in the list is the level: 0.0
        // at level 0, 0.2 at level 1.
        rig->tables._upgrades[PlayerUpgrade::Distance] =
            Zorbit::UpgradeConfig({{10, 0.0f}, {20, 0.2f}});
        rig->tables._upgrades[PlayerUpgrade::Rate] =
            Zorbit::UpgradeConfig({{10, 0.0f}, {20, 0.2f}});
        rig->Load();
        // Bound before the gun is injected, because injection takes the upgrade service from this
        // container.
        container.BindInstance<Zorbit::UpgradePlayerService>(rig->Make());
        container.InjectGameObject(*gun);

        shooter = &gun->AddComponent<Zorbit::CharacterShooter>();
        shooter->_shootLine = line;
        trigger = &scene->CreateGameObject("Body").AddComponent<Zorbit::CharacterTrigger>();
        runner = &scene->CreateGameObject("Runner").AddComponent<Zorbit::CharcterService>();
        // The runner's links are set by hand and must be complete before the service is made: its
        // constructor throws if the runner has no shooter.
        runner->_characterTrigger = trigger;
        runner->_shootLine = line;
        runner->_shooter = shooter;
        service = std::make_unique<Zorbit::BoostWaterJetService>(*runner);
        service->Initialize();
        subscriptions.Add(service->OnBoosted().Subscribe([this](const Gate::Data& data) {
            // Copies the gate's data, so a test can still check it after later gates.
            boosted.push_back(data);
            // What a listener sees: the gate already used and the effect already applied.
            seenAtBoost.push_back({lastGate ? lastGate->IsActive() : true,
                                   line->__DebugDistanceFactor().Value(), shooter->IsPoopJet()});
        }));
    }
    // The order matters. The listener reads the line and the shooter, so it is cut off first. The
    // service was built on the runner, which belongs to the scene, so it goes before the scene.
    // The rig's upgrade service was handed out by injection, so the rig outlives the scene.
    void TearDown() override {
        subscriptions.Dispose();
        service.reset();
        scene.reset();
        rig.reset();
        ShootingFixture::TearDown();
    }

    // The scene owns the gate, so the returned reference is good until TearDown.
    Gate& MakeGate(Currency currency, float value, bool isBest = false,
                   std::vector<glm::vec4> colors = {}) {
        Engine::GameObject& object = scene->CreateGameObject("Gate");
        object.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});  // out of the fan
        // Touch() looks the collider up on the gate and dereferences it, so a gate without one
        // could not be touched.
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        collider.SetIsTrigger(true);
        Gate& gate = object.AddComponent<Gate>();
        gate._data.Currency = currency;
        gate._data.Value = value;
        gate._data.IsBest = isBest;
        gate._data.JetColors = std::move(colors);
        return gate;
    }
    // The runner's body touches the gate.
    void Touch(Gate& gate) {
        // Set before the trigger is called, because the OnBoosted listener runs inside that call
        // and reads it.
        lastGate = &gate;
        trigger->OnTriggerEnter(*gate.GetGameObject().GetComponent<Engine::Collider>());
    }
    // Makes a new gate for each pass, since a used gate is inactive and would not be reported
    // again.
    void Pass(Currency currency, float value, bool isBest = false,
              std::vector<glm::vec4> colors = {}) {
        Touch(MakeGate(currency, value, isBest, std::move(colors)));
    }
    void SetBonuses(int distanceLevel, int rateLevel) {
        rig->service->SetLevel(PlayerUpgrade::Distance, distanceLevel);
        rig->service->SetLevel(PlayerUpgrade::Rate, rateLevel);
    }

    // A snapshot taken inside OnBoosted, which tells the order of steps that could not be told
    // once Touch() has returned.
    struct Seen {
        bool gateActive;
        // The distance without the upgrade bonus on top.
        float distanceBase;
        bool poop;
    };

    Engine::DiContainer container;
    std::unique_ptr<MetaTest::UpgradesRig> rig;
    Zorbit::CharacterShooter* shooter = nullptr;
    Zorbit::CharacterTrigger* trigger = nullptr;
    Zorbit::CharcterService* runner = nullptr;
    std::unique_ptr<Zorbit::BoostWaterJetService> service;
    Engine::CompositeDisposable subscriptions;
    std::vector<Gate::Data> boosted;
    std::vector<Seen> seenAtBoost;
    // Not owned; points into the scene, and is null until the first touch.
    Gate* lastGate = nullptr;
};

TEST_F(BoostWaterJetServiceTest, EachBoostChangesItsFactorWithTheUpgradeBonusFoldedIn) {
    struct Case {
        const char* name;
        Currency currency;
        float value;
        // One start value for all three factors, so a factor that the gate should leave alone can
        // be checked against it.
        float base;  // distance, angle and rate bases before the gate
        int bonusLevel;
        // A distance or rate gate adds its value and the bonus to the base, kept within 0 and 1:
        // 0.5 - 0.4 + 0.2 = 0.3, and 0.3 - 1 + 0.2 stops at 0. An angle gate adds its value alone:
        // 0.3 + 0.2 = 0.5.
        float distanceBase, angleBase, rateBase;  // after
        // What the shoot line reports: the base with the current bonus on top, at most 1. A
        // distance base of 0.3 gives 0.5, and a base of 1.0 stays at 1.0. The bonus thus counts
        // twice after a gate, once in the base and once here.
        float distanceTotal, rateTotal;           // after
    };
    const Case cases[] = {
        {"distance +0.3 on 0.5 with bonus 0.2", Currency::BoostDistance, 0.3f, 0.5f, 1, 1.0f, 0.5f,
         0.5f, 1.0f, 0.7f},
        {"distance -0.4 on 0.5 with bonus 0.2", Currency::BoostDistance, -0.4f, 0.5f, 1, 0.3f, 0.5f,
         0.5f, 0.5f, 0.7f},
        {"distance without a bonus", Currency::BoostDistance, 0.25f, 0.5f, 0, 0.75f, 0.5f, 0.5f,
         0.75f, 0.5f},
        {"angle -0.5 on 0.3 stops at 0", Currency::BoostAngle, -0.5f, 0.3f, 1, 0.3f, 0.0f, 0.3f,
         0.5f, 0.5f},
        {"angle ignores the bonus", Currency::BoostAngle, 0.2f, 0.3f, 1, 0.3f, 0.5f, 0.3f, 0.5f,
         0.5f},
        {"rate +0.1 on 0.3 with bonus 0.2", Currency::BoostRate, 0.1f, 0.3f, 1, 0.3f, 0.3f, 0.6f,
         0.5f, 0.8f},
        {"rate -1 leaves only the bonus", Currency::BoostRate, -1.0f, 0.3f, 1, 0.3f, 0.3f, 0.0f,
         0.5f, 0.2f},
    };
    for (const Case& c : cases) {
        // The cases share one shoot line, so the three bases are set anew for each of them.
        line->SetDistance(c.base);
        line->SetAngle(c.base);
        line->SetRate(c.base);
        SetBonuses(c.bonusLevel, c.bonusLevel);
        // Emptied so that the size check below counts this case's gate alone.
        boosted.clear();
        Pass(c.currency, c.value);
        EXPECT_FLOAT_EQ(line->__DebugDistanceFactor().Value(), c.distanceBase) << c.name;
        EXPECT_FLOAT_EQ(line->AngleFactor().Value(), c.angleBase) << c.name;
        EXPECT_FLOAT_EQ(line->__DebugRateFactor().Value(), c.rateBase) << c.name;
        EXPECT_FLOAT_EQ(line->DistanceFactor().Value(), c.distanceTotal) << c.name;
        EXPECT_FLOAT_EQ(line->RateFactor().Value(), c.rateTotal) << c.name;
        ASSERT_EQ(boosted.size(), 1u) << c.name;
        EXPECT_EQ(boosted[0].Currency, c.currency) << c.name;
        EXPECT_FLOAT_EQ(boosted[0].Value, c.value) << c.name;
    }
}

TEST_F(BoostWaterJetServiceTest, AFullDistanceStaysFullOnceTheBonusIsInTheBase) {
    line->SetDistance(0.5f);
    SetBonuses(1, 0);
    Pass(Currency::BoostDistance, 0.3f);
    // 0.5 + 0.3 + 0.2 = 1.0: the gate has written the bonus into the base.
    EXPECT_FLOAT_EQ(line->__DebugDistanceFactor().Value(), 1.0f);
    SetBonuses(0, 0);
    EXPECT_FLOAT_EQ(line->DistanceFactor().Value(), 1.0f) << "the bonus now lives in the base";
    SetBonuses(1, 0);
    // With the bonus back the sum would be 1.2; the total is capped at 1.
    EXPECT_FLOAT_EQ(line->DistanceFactor().Value(), 1.0f);
}

TEST_F(BoostWaterJetServiceTest, DirtyWaterLastsUntilACleanWaterGate) {
    Zorbit::WaterShootable& target = WallTarget();
    std::vector<bool> poop;
    // Notes for each hit whether the water was dirty. The four shots below give one entry apiece.
    subscriptions.Add(target.Shooted().Subscribe(
        [&](const Zorbit::WaterShootable::ShootData& shot) { poop.push_back(shot.IsPoop); }));
    shooter->Shoot(0.1f);
    // Value -1, not marked as best, with two colours: the jet turns dirty and both of its colours
    // change.
    Pass(Currency::ChangeWaterJet, -1.0f, false, {kMud, kFoam});
    EXPECT_EQ(line->JetColors()[0].Value(), kMud);
    EXPECT_EQ(line->JetColors()[1].Value(), kFoam);
    shooter->Shoot(0.1f);
    Pass(Currency::BoostDistance, 0.1f);  // another kind of gate changes nothing of the water
    shooter->Shoot(0.1f);
    Pass(Currency::ChangeWaterJet, 1.0f, true, {kClear});  // one colour: the second is kept
    EXPECT_EQ(line->JetColors()[0].Value(), kClear);
    EXPECT_EQ(line->JetColors()[1].Value(), kFoam);
    shooter->Shoot(0.1f);
    // In order: before any gate, after the dirty gate, after the distance gate, after the clean
    // gate.
    EXPECT_EQ(poop, (std::vector<bool>{false, true, true, false}));
    // Water gates are announced on OnBoosted just as the distance gate is.
    EXPECT_EQ(boosted.size(), 3u);
}

TEST_F(BoostWaterJetServiceTest, TheGateIsUsedBeforeTheEffectAndAnnouncedAfterIt) {
    // The upgrade levels are left alone here and add nothing, so the gate gives 0.2 + 0.3 = 0.5.
    line->SetDistance(0.2f);
    Gate& gate = MakeGate(Currency::BoostDistance, 0.3f);
    Touch(gate);
    EXPECT_FALSE(gate.IsActive());
    ASSERT_EQ(seenAtBoost.size(), 1u);
    // Seen from inside the announcement: the gate was already used up, and the next check shows
    // that the new distance was already in place.
    EXPECT_FALSE(seenAtBoost[0].gateActive);
    EXPECT_FLOAT_EQ(seenAtBoost[0].distanceBase, 0.5f);
    Touch(gate);  // an inactive gate is no longer reported
    EXPECT_EQ(boosted.size(), 1u);
    // A second use of the gate would have made it 0.8.
    EXPECT_FLOAT_EQ(line->__DebugDistanceFactor().Value(), 0.5f);
}

TEST_F(BoostWaterJetServiceTest, AnEvolveGateNeverReachesTheService) {
    line->SetDistance(0.4f);
    Gate& gate = MakeGate(Currency::Evolve, 2.0f, true);
    Touch(gate);
    EXPECT_TRUE(gate.IsActive()) << "left for the evolve service to use";
    EXPECT_TRUE(boosted.empty());
    // The gate's value of 2 would have pushed the distance to its limit, so an unchanged 0.4 shows
    // that it was not applied.
    EXPECT_FLOAT_EQ(line->__DebugDistanceFactor().Value(), 0.4f);
}

TEST_F(BoostWaterJetServiceTest, AfterDisposeNoGateIsApplied) {
    line->SetRate(0.3f);
    // The trigger still gets the touch below, but the service no longer listens, so the gate is
    // neither used up nor applied.
    service->Dispose();
    Gate& gate = MakeGate(Currency::BoostRate, 0.5f);
    Touch(gate);
    EXPECT_TRUE(gate.IsActive());
    EXPECT_FLOAT_EQ(line->__DebugRateFactor().Value(), 0.3f);
    EXPECT_TRUE(boosted.empty());
}

TEST_F(BoostWaterJetServiceTest, ARunnerWithoutAShooterCannotBeBoosted) {
    // The service made in SetUp is not affected; the check is in the constructor, so a second one
    // is built here.
    runner->_shooter = nullptr;
    // The braces are needed: with round brackets the statement would declare a pointer named
    // runner instead of building a service.
    EXPECT_THROW(Zorbit::BoostWaterJetService{*runner}, std::logic_error);
}

}  // namespace
