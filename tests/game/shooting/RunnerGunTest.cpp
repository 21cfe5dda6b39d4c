// The runner's gun as the game builds it: the four gun models grow with their cost, the content
// registry names them, and on the built runner the gun sits in his hands, the jet sprays
// forwards from the muzzle and the hose swells while he shoots. Last, the shipped levels: each
// level's table shows a small gun at the start and a grand one on the final track.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/CharacterBuilder.h"
#include "game/character/CharcterService.h"
#include "game/content/PlacedObjectRegistry.h"
#include "game/level/LevelGunsStorage.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/GunTemplates.h"
#include "game/shooting/Hose.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterGun.h"
#include "game/shooting/WaterGunsService.h"
#include "game/shooting/WaterJertView.h"
#include "tests/engine/core/Journal.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

struct Look {
    int parts = 0;
    int nozzles = 0;
    float shine = 0.0f;  // the mean rim strength of the parts
};

// Measures the built model, not the numbers it was made from. Shine is a mean, so extra parts
// alone do not raise it, and a material without a rim colour counts as 0 through the default. A
// gun with no parts keeps shine 0 and skips the division.
Look LookOf(const Engine::GameObject& gun) {
    Look look;
    for (const Engine::MeshRenderer* part : gun.GetComponentsInChildren<Engine::MeshRenderer>()) {
        ++look.parts;
        if (part->GetGameObject().GetName() == "Nozzle") ++look.nozzles;
        look.shine += part->CurrentMaterial()->GetColor("_RimColor", glm::vec4(0.0f)).a;
    }
    if (look.parts > 0) look.shine /= static_cast<float>(look.parts);
    return look;
}

TEST(GunTemplates, EachDearerGunHasMorePartsMoreNozzlesAndMoreShine) {
    EngineTest::ResetEngineGlobals();
    Engine::Scene scene;
    const auto& all = Zorbit::GunTemplates::All();
    ASSERT_EQ(all.size(), 4u);
    // Below anything a gun can measure, so the first one passes the strict comparisons even with
    // no nozzle or no shine.
    Look previous{-1, -1, -1.0f};
    for (const Engine::Template* gunTemplate : all) {
        SCOPED_TRACE(gunTemplate->GetName());
        Engine::GameObject& gun = scene.Instantiate(*gunTemplate);
        EXPECT_NE(gun.GetComponent<Zorbit::WaterGun>(), nullptr);
        const Look look = LookOf(gun);
        EXPECT_GT(look.parts, previous.parts);
        EXPECT_GT(look.nozzles, previous.nozzles);
        EXPECT_GT(look.shine, previous.shine);
        EXPECT_EQ(Zorbit::GunTemplates::Find(gunTemplate->GetName()), gunTemplate);
        previous = look;
    }
    // After the loop this still holds the last and dearest gun.
    EXPECT_EQ(previous.nozzles, 5) << "the top gun";
    EXPECT_EQ(Zorbit::GunTemplates::Find("WaterBalloon"), nullptr);

    const Zorbit::ContentRegistry registry = Zorbit::DefaultContentRegistry();
    for (const Engine::Template* gunTemplate : all) {
        auto found = registry.Guns.find(gunTemplate->GetName());
        ASSERT_NE(found, registry.Guns.end()) << gunTemplate->GetName();
        // The registry must point to the very same template, not to an equal copy.
        EXPECT_EQ(found->second, gunTemplate);
    }
}

class BuiltRunner : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::ResetEngineGlobals();
        scene = std::make_unique<Engine::Scene>();
        runner = &Zorbit::BuildCharacter(*scene);
    }
    void TearDown() override {
        // The scene goes first, so its objects are torn down before the engine's globals are reset
        // under them.
        scene.reset();
        EngineTest::ResetEngineGlobals();
    }

    std::unique_ptr<Engine::Scene> scene;
    Zorbit::CharcterService* runner = nullptr;
};

// Builds the runner without any level, so the gun choice falls back to the cheapest model. The
// first half checks how gun, muzzle, jet and hose are attached to each other; the second half
// shoots and looks at the result.
TEST_F(BuiltRunner, HoldsThePistolAndSpraysForwardsThroughASwellingHose) {
    Engine::Transform* gun = runner->WaterGunService()->CurrentGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetGameObject().GetName(), "PocketPistol") << "no level yet: all factors 0";
    EXPECT_NE(gun->GetGameObject().GetComponent<Zorbit::WaterGun>(), nullptr);
    EXPECT_TRUE(gun->IsChildOf(*runner->ShootLine()->GetTransform().Find("GunRotator")));

    Engine::Transform& muzzle = *runner->ShootLine()->_startPoint;
    auto* jet = muzzle.GetGameObject().GetComponent<Zorbit::WaterJertView>();
    ASSERT_NE(jet, nullptr) << "the jet sits on the muzzle";
    ASSERT_EQ(jet->_vfxs.size(), 2u);
    auto* hose = runner->GetGameObject().GetComponentInChildren<Zorbit::Hose>();
    ASSERT_NE(hose, nullptr);
    ASSERT_NE(hose->_splineMesh, nullptr);
    ASSERT_NE(hose->_splineMesh->_target, nullptr);
    EXPECT_TRUE(hose->_splineMesh->_target->IsChildOf(runner->ShootLine()->GetTransform()))
        << "the hose hangs from the gun";

    runner->Shooter()->StartShoot();
    Engine::HeadlessLoop::RunFrames(*scene, 40);  // a few cooldowns at rate 0
    for (const Engine::ParticleSystem* vfx : jet->_vfxs) {
        // Without this check a jet that emits nothing would pass, since the loop over its drops
        // would not run at all.
        ASSERT_GT(vfx->ParticleCount(), 0);
        for (const auto& p : vfx->Particles()) {
            EXPECT_GT(p.velocity.z, 0.0f) << "every drop flies forwards";
        }
    }
    const auto& sizes = hose->_splineMesh->_tubeGenerator.sizeKeys;
    // The bulge travels along the hose, so the widest ring is sought wherever it is after 40
    // frames. An unswollen tube has size 1 throughout, and 1.3 leaves room for a peak that falls
    // between two rings. The list must not be empty here, as the result is dereferenced at once;
    // the hose fills it with one entry per ring.
    const float widest =
        std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
            return a.size < b.size;
        })->size;
    EXPECT_GT(widest, 1.3f) << "a bulge on the tube";
}

class ShippedGuns : public GameCoreTest::GameSceneFixture {
protected:
    // The gun's place from the cheapest (0) to the grandest (3).
    static int Rank(const Engine::Transform& gun) {
        // The gun in the scene is an instance, not the template, so the two are matched by name.
        // The rank is the index in the template list, which runs from cheap to dear; a name not
        // found there gives -1, which the check on the final track rejects.
        const auto& all = Zorbit::GunTemplates::All();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->GetName() == gun.GetGameObject().GetName()) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(ShippedGuns, EveryLevelStartsSmallAndTheFinalTrackShowsAGrandGun) {
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        // The level is saved before Launch so that the game starts in it; setting it later would
        // not change the level already loaded.
        store.SetInt("CURRENTLEVEL", level);
        Launch();
        ASSERT_TRUE(RunUntil(GameCoreTest::State::MainMenu, 10));
        Zorbit::WaterGunsService& guns = *Runner().WaterGunService();
        ASSERT_NE(guns.GunsStorage(), nullptr) << "the level names a gun table";
        EXPECT_EQ(guns.GunsStorage()->Count(), 4);
        const int start = Rank(*guns.CurrentGun());
        EXPECT_LE(start, 1) << "a level starts with a small gun";
        // Called directly, so the choice of gun is tested without running the whole level. The
        // same service is asked again, and its gun must now come from the upper half of the list.
        Runner().StartFinalTrack();
        EXPECT_GE(Rank(*guns.CurrentGun()), 2) << "the final track's full jet shows a grand one";
        // Each turn needs a fresh launch to pick up the next saved level. The game is dropped
        // before the scene it runs in, and the runner and guns references taken in this turn end
        // with them.
        game.reset();
        scene.reset();
    }
}

}  // namespace
