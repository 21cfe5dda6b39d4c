// Head fighters and their strategies in a running fight: knock-back, melee walking, the ranged
// head's shots and their projectiles.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "game/heads/HealthModel.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadHands.h"
#include "game/levelend/HeadFighter.h"
#include "game/levelend/HeadRangeFightStrategy.h"
#include "game/levelend/Projectile.h"
#include "tests/game/levelend/FightFixture.h"

namespace {

using namespace Zorbit;
using FightTest::Fighter;
using FightTest::FightFixture;
using FightTest::State;

// Builds on the melee description, so a ranged head differs from a plain one only in what is set
// here.
HeadDescription Ranged(int id, int health, int damage) {
    HeadDescription description = Fighter(id, health, damage);
    description.CanRanged = true;
    description.StartStage = 2;
    // The three stages have the same health and damage, so a test's figures do not depend on the
    // stage the head is in. StartStage 2 is the last of them.
    description.Stages = {{health, damage, 0.5f}, {health, damage, 0.5f}, {health, damage, 0.5f}};
    description.Look.Weapons = {HeadWeapon::Club, HeadWeapon::Blaster};
    return description;
}

// Searches from the scene's roots down, because the tests hold no pointer to the shots a head
// fires.
std::vector<Projectile*> Projectiles(Engine::Scene& scene) {
    std::vector<Projectile*> found;
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        for (Projectile* p : root->GetComponentsInChildren<Projectile>(true)) found.push_back(p);
    }
    return found;
}

// Speed starts at `power` and falls to zero in 1 / friction seconds. Power 10 with friction 2
// lasts 0.5 s, or 30 frames, and carries the head 2.5 units.
struct KnockBackCase {
    float power;
    float friction;
    int frames;  // at 60 per second: 1 / friction seconds
};

class KnockBack : public FightFixture, public testing::WithParamInterface<KnockBackCase> {};

TEST_P(KnockBack, DecaysLinearlyAndEndsWithinOneOverFrictionSeconds) {
    const KnockBackCase& c = GetParam();
    // The forces are set before the fight starts and the punch is thrown.
    config.StunnedForcePower = c.power;
    config.StunnedForceFrictionFactor = c.friction;
    Head& enemy = Enemy(Fighter(200, 50, 1), kArenaCentre);
    PrepareAndStart();  // no opponent: only the knock-back moves the head
    const glm::vec3 start = enemy.GetTransform().Position();
    // The upward part is dropped and the rest brought to unit length, so the push is exactly
    // `power` along -z, not 3 times it.
    enemy.Punch({0.0f, 7.0f, -3.0f});  // levelled: straight back along -z
    EXPECT_FLOAT_EQ(enemy.Fighter()->StunnedForce().z, -c.power);
    // Stops one frame before the end, and the two frames below go one past it, so the stun's
    // length is pinned to within a frame.
    Frames(c.frames - 1);
    EXPECT_TRUE(enemy.IsStunned());
    Frames(2);
    EXPECT_FALSE(enemy.IsStunned());
    const glm::vec3 moved = enemy.GetTransform().Position() - start;
    // The area under a speed falling linearly to zero, within one frame's travel.
    EXPECT_NEAR(moved.z, -c.power * 0.5f / c.friction, c.power / 60.0f);
    EXPECT_FLOAT_EQ(moved.x, 0.0f);
    Frames(30);
    // Once the push is spent the head must not creep on, nor slide back.
    EXPECT_NEAR((enemy.GetTransform().Position() - start).z, moved.z, 1e-5f) << "stands still";
}

INSTANTIATE_TEST_SUITE_P(Forces, KnockBack,
                         testing::Values(KnockBackCase{10.0f, 2.0f, 30},
                                         KnockBackCase{6.0f, 4.0f, 15},
                                         KnockBackCase{4.0f, 1.0f, 60}));

TEST_F(FightFixture, AHeadWithNoOpponentLeftStandsStillAndDoesNotTurn) {
    Head& player = CrowdHead(Fighter(100, 9, 1));
    Head& enemy = Enemy(Fighter(200, 1, 1), kArenaCentre + glm::vec3(0, 0, 6));
    Enemy(Fighter(201, 50, 1), kArenaCentre + glm::vec3(0, 0, 40));  // keeps the fight open
    PrepareAndStart();
    // The near enemy has a health of 1, so this blow kills it.
    enemy.TakeDamage(1, glm::vec3(0, 0, 1));
    Fight().FinishFight();
    const glm::vec3 at = player.GetTransform().Position();
    const glm::quat facing = player.GetTransform().Rotation();
    Frames(30);
    // It keeps hopping on the spot: only its place on the ground is compared.
    EXPECT_FLOAT_EQ(player.GetTransform().Position().x, at.x);
    EXPECT_FLOAT_EQ(player.GetTransform().Position().z, at.z);
    // Compared exactly: even a tiny turn would count as turning.
    EXPECT_EQ(player.GetTransform().Rotation(), facing);
}

TEST_F(FightFixture, PlayerMeleeHeadsWalkToTheSteeringPointEnemiesToTheirTarget) {
    config.FightMoveSpeed = 3.0f;
    Head& player = CrowdHead(Fighter(100, 50, 1));
    Head& enemy = Enemy(Fighter(200, 50, 1), kArenaCentre + glm::vec3(0, 0, 20));
    PrepareAndStart();
    // Ten units to the side of the centre, at right angles to the enemy's direction, so walking to
    // the point and walking to the enemy cannot be mistaken for each other.
    Fight().DesiredPoint = kArenaCentre + glm::vec3(-10, 0, 0);
    const glm::vec3 playerStart = player.GetTransform().Position();
    const glm::vec3 enemyStart = enemy.GetTransform().Position();
    Frames(30);
    const glm::vec3 walked = player.GetTransform().Position() - playerStart;
    // 3 units per second for 30 frames is 1.5 units.
    EXPECT_NEAR(walked.x, -1.5f, 0.05f);
    EXPECT_NEAR(walked.z, 0.0f, 1e-4f);
    const glm::vec3 chased = enemy.GetTransform().Position() - enemyStart;
    const glm::vec3 towards = glm::normalize(playerStart - enemyStart);
    EXPECT_NEAR(glm::length(chased), 1.5f, 0.05f);
    // The direction is taken from the starting places, but the player walks aside meanwhile and
    // the enemy's course bends after it, hence a bound below 1.
    EXPECT_GT(glm::dot(glm::normalize(chased), towards), 0.98f);
}

// A ranged player head never walks to the steering point: it turns to the nearest enemy and
// fires, the first shot in its first step, then every RechargeTime seconds.
TEST_F(FightFixture, ARangedPlayerHeadStandsAndFiresAtOnce) {
    // Fast enough to finish the turn within one step, so the facing can be checked after the first
    // frame.
    config.FightRotationSpeed = 10000.0f;
    Head& shooter = CrowdHead(Ranged(100, 50, 4));
    ASSERT_TRUE(shooter.IsRanged());
    Head& enemy = Enemy(Fighter(200, 50, 1), kArenaCentre + glm::vec3(5, 0, 0));
    // The enemy further off shows that the nearest one is picked: hits are expected on the other
    // alone.
    Head& far = Enemy(Fighter(201, 50, 1), kArenaCentre + glm::vec3(-20, 0, 30));
    PrepareAndStart();
    ASSERT_NE(dynamic_cast<const HeadRangeFightStrategy*>(shooter.Fighter()->Strategy()), nullptr);
    // Both enemies hold still: only the shots are watched.
    enemy.GetGameObject().SetActive(false);
    far.GetGameObject().SetActive(false);
    // A point the shooter must ignore; its place is compared at the end.
    Fight().DesiredPoint = kArenaCentre + glm::vec3(0, 0, -10);
    const glm::vec3 at = shooter.GetTransform().Position();
    std::vector<FightService::Hit> hits;
    auto sub =
        Fight().FightRangeHit.Subscribe([&](const FightService::Hit& h) { hits.push_back(h); });

    Frames(1);
    ASSERT_EQ(Projectiles(*scene).size(), 1u) << "the first shot leaves in the first step";
    const glm::vec3 facing = shooter.GetTransform().Forward();
    const glm::vec3 towards = glm::normalize(enemy.GetTransform().Position() - at);
    // The height is taken out of the direction, as the head turns on the level.
    EXPECT_GT(glm::dot(facing, glm::vec3(towards.x, 0, towards.z)), 0.99f);

    const float recharge = shooter.EvolveSet()->CurrentHeadHand()->RechargeTime();
    // Seconds to frames, with 0.5 added so the cast rounds to the nearest: 1.5 s gives 90.
    const int rechargeFrames = static_cast<int>(recharge * 60.0f + 0.5f);
    // With the frame above this makes one less than a recharge since the start, so the second shot
    // cannot have left yet. The three frames below step over the moment it does.
    Frames(rechargeFrames - 2);
    EXPECT_EQ(hits.size(), 1u) << "5 units at the shot's speed land within the recharge";
    // One shot of damage 4 from a health of 50.
    EXPECT_EQ(enemy.Health->Value().Value(), 46);
    EXPECT_EQ(Projectiles(*scene).size(), 0u);
    Frames(3);
    EXPECT_EQ(Projectiles(*scene).size(), 1u) << "the second shot, one recharge later";
    // Compares the pair as shooter first, then the head that was hit.
    EXPECT_EQ(hits.front(), (FightService::Hit{&shooter, &enemy}));
    EXPECT_FLOAT_EQ(shooter.GetTransform().Position().x, at.x) << "it never walks";
    EXPECT_FLOAT_EQ(shooter.GetTransform().Position().z, at.z);
    sub->Dispose();
}

TEST_F(FightFixture, AProjectileFollowsItsTargetAndLandsOnceOrNotAtAll) {
    Head& target = Enemy(Fighter(200, 50, 1), kArenaCentre);
    Engine::GameObject& shot = scene->CreateGameObject("Shot");
    shot.GetTransform().SetPosition(kArenaCentre + glm::vec3(-3, 1.5f, 0));
    auto& projectile = shot.AddComponent<Projectile>();
    // 0.1 units per frame at 60 frames per second.
    projectile._moveSpeed = 6.0f;
    std::vector<Head*> landed;
    projectile.Setup(target, [&](Head& hit) { landed.push_back(&hit); });
    Frames(16);  // started on the first frame, then 15 steps of 0.1 units
    EXPECT_FLOAT_EQ(shot.GetTransform().Position().y, 1.5f) << "it flies level";
    // After 1.5 units the shot is 1.5 short of the centre. Moving the target 2 aside leaves
    // sqrt(1.5² + 2²) = 2.5 units, about 25 frames, so 60 are ample if the shot follows.
    target.GetTransform().SetPosition(kArenaCentre + glm::vec3(0, 0, 2));
    Frames(60);
    // One entry after all those frames: the callback is not repeated once the shot has landed.
    EXPECT_EQ(landed, std::vector<Head*>{&target});
    Frames(1);
    EXPECT_EQ(Projectiles(*scene).size(), 0u);

    Engine::GameObject& second = scene->CreateGameObject("Shot");
    second.GetTransform().SetPosition(kArenaCentre + glm::vec3(-3, 1.5f, 0));
    auto& orphan = second.AddComponent<Projectile>();
    // Slow enough to be still far from the target when it is destroyed five frames later.
    orphan._moveSpeed = 1.0f;
    orphan.Setup(target, [&](Head& hit) { landed.push_back(&hit); });
    Frames(5);
    Engine::Destroy(target.GetGameObject());
    Frames(3);
    // Still the one landing from the first shot: losing the target does not call the callback.
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(Projectiles(*scene).size(), 0u) << "a shot without a target ends";
}

}  // namespace
