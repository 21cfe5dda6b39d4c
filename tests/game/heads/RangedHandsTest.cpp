// A head's hands firing: shots leave a ranged weapon's muzzle with its shoot effect; melee hands
// have neither and still fire from their own place.

#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/heads/view/HandsVFX.h"
#include "game/heads/view/HeadHands.h"
#include "game/levelend/Projectile.h"
#include "tests/game/heads/HeadFixture.h"

namespace {

using HeadTest::HeadFixture;

// Fires a club and a blaster carried by the same head and compares where the shots start and
// whether a flash appears. Shots are found by walking the scene from its root objects, so the test
// sees whatever projectiles exist rather than relying on a return value. The blaster is fired
// twice, to show that its effect is reused, and the club last.
std::vector<Zorbit::Projectile*> Shots(Engine::Scene& scene) {
    std::vector<Zorbit::Projectile*> found;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        for (auto* p : root->GetComponentsInChildren<Zorbit::Projectile>(true)) found.push_back(p);
    }
    return found;
}

TEST_F(HeadFixture, ShotsLeaveTheRangedWeaponsMuzzleWithItsFlashAndMeleeHandsHaveNone) {
    Zorbit::HeadDescription description = HeadTest::ThreeStageHead(7);
    // The hands come back in this order, so hands[0] is the club and hands[1] the blaster.
    description.Look.Weapons = {Zorbit::HeadWeapon::Club, Zorbit::HeadWeapon::Blaster};
    Zorbit::Head& shooter = SpawnStarted(description, {0.0f, 0.0f, 60.0f});
    Zorbit::Head& target = SpawnStarted(HeadTest::ThreeStageHead(8), {0.0f, 0.0f, 70.0f});
    const std::vector<Zorbit::HeadHands*> hands =
        shooter.GetGameObject().GetComponentsInChildren<Zorbit::HeadHands>(true);
    ASSERT_EQ(hands.size(), 2u);
    Zorbit::HeadHands& club = *hands[0];
    Zorbit::HeadHands& blaster = *hands[1];
    EXPECT_EQ(club.GetGameObject().GetComponent<Zorbit::HandsVFX>(), nullptr);
    auto* vfx = blaster.GetGameObject().GetComponent<Zorbit::HandsVFX>();
    ASSERT_NE(vfx, nullptr);
    blaster.Show();

    blaster.SpawnProjectile(target, [](Zorbit::Head&) {});
    std::vector<Zorbit::Projectile*> shots = Shots(*scene);
    ASSERT_EQ(shots.size(), 1u);
    Engine::Transform* muzzle = blaster.GetTransform().Find("WeaponHand/Weapon/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    // Read before any frame runs, while the projectile is still where it was spawned.
    const glm::vec3 from = shots[0]->GetTransform().Position();
    EXPECT_LT(glm::distance(from, muzzle->Position()), 1e-4f);
    EXPECT_GT(glm::distance(from, blaster.GetTransform().Position()), 0.1f)
        << "the shot leaves the barrel, not the middle of the hands";
    Engine::ParticleSystem* flash = vfx->ShootEffect();
    ASSERT_NE(flash, nullptr);
    // The flash is counted after one frame, which gives the particle system a step to emit in.
    Frames(1);
    EXPECT_GT(flash->ParticleCount(), 0);

    // The next shot restarts the same effect; melee hands fire without one.
    Frames(60);
    blaster.SpawnProjectile(target, [](Zorbit::Head&) {});
    EXPECT_EQ(vfx->ShootEffect(), flash);
    Frames(1);
    EXPECT_GT(flash->ParticleCount(), 0);
    club.Show();
    // Earlier shots may still be in the scene, so the club's shot is checked as a growth of one,
    // not as a total.
    const std::size_t before = Shots(*scene).size();
    club.SpawnProjectile(target, [](Zorbit::Head&) {});
    EXPECT_EQ(Shots(*scene).size(), before + 1);
}

}  // namespace
