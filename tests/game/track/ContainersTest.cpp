// Sand towers, chests, coin flasks and obstacles: what sprays or hits them does, and that the
// containers pay their coins once.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/shooting/WaterShootable.h"
#include "game/track/Chest.h"
#include "game/track/Coin.h"
#include "game/track/CoinFlask.h"
#include "game/track/FlaskLiquid.h"
#include "game/track/Obstacle.h"
#include "game/track/SandTower.h"
#include "game/track/TrackTemplates.h"
#include "game/track/TweenAnimator.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using TrackTest::TrackFixture;

class ContainersTest : public TrackFixture {
protected:
    // Shots one cooldown apart, each played out.
    void ShootTimes(Zorbit::WaterShootable& target, int shots, int damage = 1) {
        for (int i = 0; i < shots; ++i) {
            target.Shoot(0.1f, damage, false);
            Frames(8);
        }
    }
    // Gives the index of the look that is switched on, or -1 when none is. A second active look
    // makes the expectation inside the loop fail, since active is no longer -1 by then.
    int ActiveLook(const Zorbit::Chest& chest) const {
        int active = -1;
        for (std::size_t i = 0; i < chest.chests.size(); ++i) {
            if (chest.chests[i]->ActiveSelf()) {
                EXPECT_EQ(active, -1) << "one look at a time";
                active = static_cast<int>(i);
            }
        }
        return active;
    }
};

TEST_F(ContainersTest, AChestTakesItsLookAndPaysFiveCoinsPerNumber) {
    struct Case {
        int number;
        int look;
        int coins;
    };
    // Coins are 5 * (number + 1): 0 pays 5, 5 pays 30 and -1 pays nothing. The look is the number
    // held within 0 to 2, so 5 shows look 2 and -1 shows look 0, while the coins still follow the
    // number itself.
    for (const Case& c :
         {Case{0, 0, 5}, Case{1, 1, 10}, Case{2, 2, 15}, Case{5, 2, 30}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.number);
        auto& chest = Place(Zorbit::ChestTemplate()).GetComponent<Zorbit::Chest>()[0];
        // No look is on until InitChest has chosen one.
        EXPECT_EQ(ActiveLook(chest), -1);
        chest.InitChest(c.number);
        EXPECT_EQ(ActiveLook(chest), c.look);
        ASSERT_NE(chest.ChestAnimator(), nullptr);
        chest.OpenChest();
        // No frame has run since OpenChest, so the coins exist as soon as the call returns.
        EXPECT_EQ(static_cast<int>(chest.Coins().Coins().size()), c.coins);
    }
}

TEST_F(ContainersTest, ATowerOpensItsChestOnTheFourthShotAndOnlyOnce) {
    Engine::GameObject& root = Place(Zorbit::SandTowerTemplate(2));
    Frames(1);  // the tower's Start gives the chest its number
    auto& tower = *root.GetComponent<Zorbit::SandTower>();
    Zorbit::Chest& chest = *tower._chest;
    ASSERT_EQ(ActiveLook(chest), 2);

    // Three shots wear the tower down to a blend weight of 90 and must leave the chest shut; the
    // next one opens it.
    ShootTimes(*tower._waterShotable, 3);
    EXPECT_FALSE(chest.IsOpen());
    EXPECT_FLOAT_EQ(tower._towerMeshRenderer->GetBlendShapeWeight(0), 90.0f);
    ShootTimes(*tower._waterShotable, 1);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_FLOAT_EQ(tower._towerMeshRenderer->GetBlendShapeWeight(0), 90.0f)
        << "the opening shot leaves the wear as it was";
    // Tries both ways to open again, through the tower and on the chest directly. The trigger
    // count of 1 and the 15 coins show that neither has a second effect.
    ShootTimes(*tower._waterShotable, 3);
    chest.OpenChest();
    EXPECT_EQ(chest.ChestAnimator()->TriggerCount(std::string(Zorbit::Chest::Open)), 1);
    EXPECT_EQ(chest.Coins().Coins().size(), 15u);

    // The chest rises, then shrinks away; the lid has swung open.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(chest.GetTransform().LocalPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(chest.GetTransform().LocalScale().x, 0.0f);
    // Look 2 is the active one for chest number 2, so its hinge is the one that moves.
    const Engine::Transform* hinge = chest.chests[2]->GetTransform().Find("Hinge");
    ASSERT_NE(hinge, nullptr);
    // Compares a direction before and after the hinge's turn. The distance between the two unit
    // vectors is 2 * sin(angle / 2), so more than 1 means that the lid turned by over 60 degrees.
    EXPECT_GT(glm::length(hinge->LocalRotation() * glm::vec3(0, 0, -1) - glm::vec3(0, 0, -1)),
              1.0f);
}

TEST_F(ContainersTest, AFlaskEmptiesOnceAndReleasesItsCoins) {
    struct Case {
        const char* name;
        std::vector<int> damages;
        int value;
        int coins;
    };
    // The value stops at zero: with damages 1 and 7 it goes from 3 to 2 and then to 0, not to -5.
    // Shots after that add no coins, so five shots pay the same 5 as three.
    for (const Case& c :
         {Case{"two of three", {1, 1}, 1, 0}, Case{"three", {1, 1, 1}, 0, 5},
          Case{"after empty", {1, 1, 1, 1, 1}, 0, 5}, Case{"too much at once", {1, 7}, 0, 5}}) {
        SCOPED_TRACE(c.name);
        auto& flask = *Place(Zorbit::CoinFlaskTemplate(3, 5)).GetComponent<Zorbit::CoinFlask>();
        ASSERT_EQ(flask.Value(), 3);
        for (int damage : c.damages) ShootTimes(*flask._shootable, 1, damage);
        EXPECT_EQ(flask.Value(), c.value);
        EXPECT_EQ(flask.IsEmpty().Value(), c.value == 0);
        EXPECT_EQ(static_cast<int>(flask.Coins().Coins().size()), c.coins);
        // The liquid's factor shows how much has been sprayed, not what is left: value 1 of 3
        // gives 1 - 1/3, about 0.67, and an empty flask gives 1.
        EXPECT_NEAR(flask._liquids[0]->Factor(), 1.0f - static_cast<float>(c.value) / 3.0f, 1e-5f);
    }
}

TEST_F(ContainersTest, AnEmptiedFlaskPaysItsFiveCoinsAboutOneAndAQuarterSecondsLater) {
    Collector();
    auto& flask =
        *Place(Zorbit::CoinFlaskTemplate(3, 5), {0, 0, 10}).GetComponent<Zorbit::CoinFlask>();
    // The flask is placed without a container to hand it services, so it gets the collector by
    // hand, before the shots that release the coins.
    flask.Setup(collector.get());
    // The three shots fall in one frame, so the flask is empty at time zero and the times below
    // count from there.
    for (int i = 0; i < 3; ++i) flask._shootable->Shoot(0.1f, 1, false);
    Seconds(1.2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(collector->FlyingCount(), 5);
    // Together with the check at 1.2 seconds this puts the payment between 1.2 and 1.3 seconds
    // after emptying.
    Seconds(0.1);
    EXPECT_EQ(Money(), 5);
    EXPECT_FLOAT_EQ(flask.GetTransform().LocalScale().x, 0.0f) << "shrunk away";
    Seconds(1.0);
    EXPECT_EQ(Money(), 5);
}

TEST_F(ContainersTest, AnObstacleGrowsAndThenFliesOffWithOrWithoutAnAnimator) {
    const Engine::Template plain = Zorbit::ObstacleTemplate({1, 1, 1}, {1, 0, 0, 1});
    // Differs from the plain obstacle only by the animator on its root, so both can go through the
    // same expectations for growth, spin and path.
    const Engine::Template animated =
        plain.Extend("AnimatedObstacle",
                     [](Engine::GameObject& root) { root.AddComponent<Zorbit::TweenAnimator>(); });
    for (const Engine::Template* made : {&plain, &animated}) {
        SCOPED_TRACE(made->GetName());
        Engine::GameObject& root = Place(*made, {2, 0, 5});
        auto& obstacle = *root.GetComponent<Zorbit::Obstacle>();
        // An obstacle is placed at scale zero. SetStartScale gives the size to grow to, and
        // ApplyStartScale starts the growth, which is done within half a second.
        EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(0.0f));
        obstacle.SetStartScale({2, 3, 4});
        obstacle.ApplyStartScale();
        Seconds(0.5);
        EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(2, 3, 4));

        const glm::vec3 start = root.GetTransform().Position();
        // The spin's angles are the first three draws of the fall.
        Engine::Random draws = Engine::Random::Default();
        const float a = draws.NextValue();
        const float b = draws.NextValue();
        const float c = draws.NextValue();
        // Draws of 0.5, 0.25 and 0.5 give (0.5, 0.25, 1.5) * 180 = (90, 45, 270) degrees. The
        // added 1 gives the z angle an extra half turn.
        const glm::vec3 spin = glm::vec3(a, b, c + 1.0f) * 180.0f;
        // Both signs of a quaternion mean the same rotation, hence the absolute value. The limit
        // of 0.9995 allows an error of roughly 3.6 degrees.
        const auto turnedTo = [&](const glm::vec3& euler) {
            return std::abs(glm::dot(root.GetTransform().Rotation(),
                                     Engine::Quaternion::Euler(euler))) > 0.9995f;
        };
        obstacle.PlayDeath();
        // After one second each angle is at half, (45, 22.5, 135) in the example above. The halves
        // apply to the angles themselves, which is not the same as half way along the shortest
        // rotation.
        Seconds(1.0);
        EXPECT_TRUE(turnedTo(spin * 0.5f)) << "half way through every angle at an even pace";
        Seconds(2.0);
        EXPECT_TRUE(turnedTo(spin));
        const glm::vec3 moved = root.GetTransform().Position() - start;
        // One random amount is added on the three axes, with 3 more upwards. Its value is not
        // known beforehand, so it is read from x and then checked on the others: 0.4 would give a
        // move of (0.4, 3.4, 0.4).
        const float r = moved.x;
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
        EXPECT_NEAR(moved.y, 3.0f + r, 1e-4f);
        EXPECT_NEAR(moved.z, r, 1e-4f);
        EXPECT_EQ(root.GetTransform().LocalScale(), glm::vec3(0.0f));
        // The fall ends with the obstacle at scale zero but still in the scene; PlayDeath does not
        // queue its destruction.
        EXPECT_FALSE(root.IsDestroyQueued());
        // Only the extended template has an animator to trigger. The plain one has passed the same
        // checks of movement without it.
        if (made == &animated) {
            ASSERT_NE(obstacle.Animator(), nullptr);
            EXPECT_EQ(obstacle.Animator()->TriggerCount(std::string(Zorbit::Obstacle::Die)), 1);
        }
    }
}

}  // namespace
