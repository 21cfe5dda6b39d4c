// The fight rules of FightService: target choice, avoidance and the resolution of a melee
// contact, with heads registered by a real fight start.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/heads/HealthModel.h"
#include "game/levelend/HeadFighter.h"
#include "tests/game/levelend/FightFixture.h"

namespace {

using namespace Zorbit;
using FightTest::Fighter;
using FightTest::FightFixture;

class FightRules : public FightFixture {
protected:
    static void Place(Head& head, const glm::vec3& at) { head.GetTransform().SetPosition(at); }
    static int HitPoints(const Head& head) { return head.Health->Value().Value(); }
};

TEST_F(FightRules, TheTargetIsTheNearestLivingOpponentTheFirstRegisteredOnATie) {
    Head& player = CrowdHead(Fighter(100, 9, 1));
    Head& mate = CrowdHead(Fighter(101, 9, 1));
    Head& first = Enemy(Fighter(200, 9, 1), kArenaCentre);
    Head& second = Enemy(Fighter(201, 9, 1), kArenaCentre);
    Head& far = Enemy(Fighter(202, 9, 1), kArenaCentre);
    PrepareAndStart();
    const glm::vec3 o = kArenaCentre;
    Place(player, o);
    Place(mate, o + glm::vec3(0.1f, 0, 0));  // nearest of all, but of the same side
    Place(first, o + glm::vec3(2, 0, 0));
    Place(second, o + glm::vec3(-2, 0, 0));
    Place(far, o + glm::vec3(0, 0, 5));
    EXPECT_EQ(Fight().GetTargetFor(player), &first);
    Place(second, o + glm::vec3(0, 1.9f, 0));  // heights count
    EXPECT_EQ(Fight().GetTargetFor(player), &second);
    second.TakeDamage(9, glm::vec3(1, 0, 0));  // dead heads are no targets
    EXPECT_EQ(Fight().GetTargetFor(player), &first);
    EXPECT_EQ(Fight().GetTargetFor(first), &mate);  // 1.9 units from it, the player 2
    first.TakeDamage(9, glm::vec3(1, 0, 0));
    far.TakeDamage(9, glm::vec3(1, 0, 0));
    EXPECT_EQ(Fight().GetTargetFor(player), nullptr);
}

// Radius 1, factor 1.15: a neighbour counts within 2.3 units, each by its full offset.
TEST_F(FightRules, AvoidanceOfTheMiddleOfThreeCancelsTheOuterOnesArePushedOut) {
    std::vector<Head*> line;
    for (int i = 0; i < 3; ++i) line.push_back(&CrowdHead(Fighter(100 + i, 9, 1, 1.0f)));
    Head& lone = CrowdHead(Fighter(103, 9, 1, 1.0f));
    Enemy(Fighter(200, 9, 1), kArenaCentre + glm::vec3(0, 0, 30));
    PrepareAndStart();
    for (int i = 0; i < 3; ++i) {
        Place(*line[i], kArenaCentre + glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
    }
    Place(lone, kArenaCentre + glm::vec3(0, 3.0f, -6.0f));  // heights are ignored, distance is not
    EXPECT_EQ(Fight().AvoidDirection(*line[1]), glm::vec3(0.0f));
    const glm::vec3 left = Fight().AvoidDirection(*line[0]);
    const glm::vec3 right = Fight().AvoidDirection(*line[2]);
    EXPECT_NEAR(left.x, -1.0f, 1e-5f);
    EXPECT_NEAR(right.x, 1.0f, 1e-5f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    EXPECT_EQ(Fight().AvoidDirection(lone), glm::vec3(0.0f));
}

struct ContactCase {
    const char* name;
    bool playerRanged;
    int enemyHealth;
    bool playerCalls;  // who processes the contact
    int enemyLeft;
    int playerLeft;
};

class MeleeContact : public FightRules, public testing::WithParamInterface<ContactCase> {};

// Player damage 3, enemy damage 2, player health 10.
TEST_P(MeleeContact, IsAlwaysSeenFromThePlayersSide) {
    const ContactCase& c = GetParam();
    HeadDescription playerKind = Fighter(100, 10, 3);
    if (c.playerRanged) {
        playerKind.CanRanged = true;
        playerKind.StartStage = 2;
        playerKind.Stages = {{10, 3, 0.5f}, {10, 3, 0.5f}, {10, 3, 0.5f}};
        playerKind.Look.Weapons = {HeadWeapon::Club, HeadWeapon::Blaster};
    }
    Head& player = CrowdHead(playerKind);
    ASSERT_EQ(player.IsRanged(), c.playerRanged);
    Head& enemy = Enemy(Fighter(200, c.enemyHealth, 2), kArenaCentre);
    Enemy(Fighter(201, 50, 1), kArenaCentre + glm::vec3(6, 0, 6));  // keeps the fight open
    PrepareAndStart();
    Place(player, kArenaCentre);
    Place(enemy, kArenaCentre + glm::vec3(0, 0, 0.8f));
    std::vector<FightService::Hit> hits;
    auto sub =
        Fight().FightMeleeHit.Subscribe([&](const FightService::Hit& h) { hits.push_back(h); });
    if (c.playerCalls) {
        Fight().AttackMelee(player, enemy);
    } else {
        Fight().AttackMelee(enemy, player);
    }
    EXPECT_EQ(HitPoints(enemy), c.enemyLeft);
    EXPECT_EQ(HitPoints(player), c.playerLeft);
    EXPECT_TRUE(enemy.IsStunned());
    EXPECT_EQ(player.IsStunned(), c.playerLeft < 10);
    EXPECT_GT(enemy.Fighter()->StunnedForce().z, 0.0f) << "... away from the player";
    EXPECT_EQ(hits, (std::vector<FightService::Hit>{{&player, &enemy}}));
    // Stunned heads do not trade blows.
    Fight().AttackMelee(player, enemy);
    EXPECT_EQ(HitPoints(enemy), c.enemyLeft);
    EXPECT_EQ(hits.size(), 1u);
    sub->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeleeContact,
    testing::Values(ContactCase{"BlowsBothWays", false, 9, true, 6, 8},
                    ContactCase{"BlowsBothWaysFromTheEnemy", false, 9, false, 6, 8},
                    ContactCase{"AKillTakesNoBlowBack", false, 3, true, 0, 10},
                    ContactCase{"ARangedPlayerOnlyPushes", true, 9, true, 9, 8}),
    [](const testing::TestParamInfo<ContactCase>& row) { return std::string(row.param.name); });

// Both heads step in the frame they touch; the first one resolves the contact and both are
// then knocked back, so the second spends its step in the knock-back.
TEST_F(FightRules, AContactIsResolvedOncePerPairPerFrame) {
    Head& player = CrowdHead(Fighter(100, 30, 1));
    Head& enemy = Enemy(Fighter(200, 30, 1), kArenaCentre);
    PrepareAndStart();
    Place(player, kArenaCentre);
    Place(enemy, kArenaCentre + glm::vec3(0, 0, 0.9f));
    int hits = 0;
    auto sub = Fight().FightMeleeHit.Subscribe([&](const FightService::Hit&) { ++hits; });
    const glm::vec3 playerStart = player.GetTransform().Position();
    const glm::vec3 enemyStart = enemy.GetTransform().Position();
    Frames(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(HitPoints(player), 29);
    EXPECT_EQ(HitPoints(enemy), 29);
    EXPECT_TRUE(player.IsStunned());
    EXPECT_TRUE(enemy.IsStunned());
    // The head that resolved the contact stood still; the other one was already thrown back by
    // one frame of the blow (on the ground: the heads keep hopping).
    const float step = config.StunnedForcePower / 60.0f;
    std::vector<float> moved;
    for (const glm::vec3 d : {player.GetTransform().Position() - playerStart,
                              enemy.GetTransform().Position() - enemyStart}) {
        moved.push_back(glm::length(glm::vec2(d.x, d.z)));
    }
    std::sort(moved.begin(), moved.end());
    EXPECT_NEAR(moved[0], 0.0f, 1e-5f);
    EXPECT_NEAR(moved[1], step, 1e-4f);
    sub->Dispose();
}

}  // namespace
