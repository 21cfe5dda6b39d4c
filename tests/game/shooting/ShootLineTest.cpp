// The shoot line: its factors and their clamping, the upgrade bonuses, the derived jet values,
// the fan's geometry and the target search against real colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/meta/UpgradePlayerService.h"
#include "tests/game/meta/UpgradesRig.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

using ShootingTest::ShootingFixture;
using Zorbit::PlayerUpgrade;
using Zorbit::ShootLine;

class ShootLineTest : public ShootingFixture {};

// --- Factors ---------------------------------------------------------------------------------

TEST_F(ShootLineTest, SettersClampTheBaseFactorsToTheUnitRange) {
    enum class Factor { Distance, Angle, Density, Rate };
    const auto set = [this](Factor factor, float value) {
        switch (factor) {
            case Factor::Distance: line->SetDistance(value); break;
            case Factor::Angle: line->SetAngle(value); break;
            case Factor::Density: line->SetDensity(value); break;
            case Factor::Rate: line->SetRate(value); break;
        }
    };
    const auto stored = [this](Factor factor) {
        switch (factor) {
            case Factor::Distance: return line->__DebugDistanceFactor().Value();
            case Factor::Angle: return line->AngleFactor().Value();
            case Factor::Density: return line->DensityFactor().Value();
            case Factor::Rate: return line->__DebugRateFactor().Value();
        }
        // The switch covers all four enumerators, so this line only gives the lambda a value on
        // its last path; -1 lies outside the unit range and can match no expected value.
        return -1.0f;
    };
    struct Case {
        const char* name;
        Factor factor;
        float value;
        float stored;
    };
    const Case cases[] = {
        {"rate above one", Factor::Rate, 1.5f, 1.0f},
        {"distance below zero", Factor::Distance, -0.2f, 0.0f},
        {"angle inside", Factor::Angle, 0.4f, 0.4f},
        {"density far above", Factor::Density, 7.0f, 1.0f},
        {"rate exactly zero", Factor::Rate, 0.0f, 0.0f},
        {"density below zero", Factor::Density, -3.0f, 0.0f},
    };
    // Each case first moves the factor to 0.5, a value no case expects, so a setter that ignored
    // an out-of-range argument instead of clamping it would leave 0.5 behind and fail.
    for (const Case& c : cases) {
        set(c.factor, 0.5f);
        set(c.factor, c.value);
        EXPECT_FLOAT_EQ(stored(c.factor), c.stored) << c.name;
    }
}

TEST_F(ShootLineTest, DerivedValuesRunFromTheFirstToTheSecondComponentOfEachPair) {
    struct Case {
        const char* name;
        float factor;
        float distance, angle, cooldown;
    };
    const Case cases[] = {
        {"all factors 0", 0.0f, 2.0f, 0.0f, 0.5f},
        {"all factors 1: the fastest cooldown is the first component", 1.0f, 10.0f, 90.0f, 0.125f},
        {"half way", 0.5f, 6.0f, 45.0f, 0.3125f},
    };
    for (const Case& c : cases) {
        line->SetDistance(c.factor);
        line->SetAngle(c.factor);
        line->SetRate(c.factor);
        EXPECT_FLOAT_EQ(line->DistanceFactor().Value(), c.factor) << c.name;
        EXPECT_FLOAT_EQ(line->RateFactor().Value(), c.factor) << c.name;
        EXPECT_FLOAT_EQ(line->CurrentDistance().Value(), c.distance) << c.name;
        EXPECT_FLOAT_EQ(line->CurrentAngle().Value(), c.angle) << c.name;
        EXPECT_FLOAT_EQ(line->CurrentCooldown().Value(), c.cooldown) << c.name;
    }
}

TEST_F(ShootLineTest, DerivedValuesNotifyOnlyWhenTheyChange) {
    std::vector<float> cooldowns;
    // Subscribing delivers the current value at once, so the list already has one entry before any
    // setter runs.
    auto subscription =
        line->CurrentCooldown().Subscribe([&](float value) { cooldowns.push_back(value); });
    line->SetRate(1.0f);
    line->SetRate(1.0f);
    line->SetRate(3.0f);  // clamps to the same 1
    // The angle plays no part in the cooldown, so this change must not reach the subscriber.
    line->SetAngle(0.9f);
    line->SetRate(0.0f);
    subscription->Dispose();
    // The first value is the one at subscription (the initial rate factor 0.3).
    ASSERT_EQ(cooldowns.size(), 3u);
    // Rate factor 0.3 leaves 0.7 of the 0.375 s span above the shortest cooldown, which is 0.3875
    // s; 0.3 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(cooldowns[0], 0.125f + 0.375f * 0.7f, 1e-6f);
    EXPECT_FLOAT_EQ(cooldowns[1], 0.125f);
    EXPECT_FLOAT_EQ(cooldowns[2], 0.5f);
}

// The pair is replaced after the component exists but before any derived value is read. A cooldown
// computed once at creation would still answer 0.5 here; rate 0 must pick the new second
// component, 2.
TEST_F(ShootLineTest, EditorRangesSetAfterCreationCountFromTheFirstRead) {
    line->_minMaxCooldown = {1.0f, 2.0f};
    line->SetRate(0.0f);
    EXPECT_FLOAT_EQ(line->CurrentCooldown().Value(), 2.0f);
}

// --- Upgrade bonuses -------------------------------------------------------------------------

class ShootLineUpgradeTest : public ShootLineTest {
protected:
    // The base set-up comes first because the rig is built on its scene. The gun already carries
    // its line by then, so injecting the gun object is what hands the upgrade service to the line.
    void SetUp() override {
        ShootLineTest::SetUp();
        rig = std::make_unique<MetaTest::UpgradesRig>(*scene);
        rig->Load();
        container.BindInstance<Zorbit::UpgradePlayerService>(rig->Make());
        container.InjectGameObject(*gun);
    }
    // The scene goes before the rig, so the line is destroyed while the upgrade service's rig
    // still exists. The base class then resets the scene pointer again, which does nothing on an
    // empty pointer.
    void TearDown() override {
        scene.reset();
        rig.reset();
        ShootLineTest::TearDown();
    }

    Engine::DiContainer container;
    std::unique_ptr<MetaTest::UpgradesRig> rig;
};

// The distance table gives 0.25 at level 1 (0.3 becomes 0.55) and ends at 0.5 (0.1 becomes 0.6 at
// level 9). Only the total is clamped to 1; the base factor stays as it was set, so a bonus is
// never folded into it.
TEST_F(ShootLineUpgradeTest, TotalsAddTheUpgradeBonusAndClamp) {
    struct Case {
        const char* name;
        float base;
        int level;
        float total;
    };
    const Case cases[] = {
        {"level 0 grants nothing", 0.3f, 0, 0.3f},
        {"level 1 adds its bonus", 0.3f, 1, 0.55f},
        {"the sum clamps to 1", 0.8f, 2, 1.0f},
        {"a level beyond the table keeps the last bonus", 0.1f, 9, 0.6f},
    };
    // The cases share one rig and one line. That works because both SetDistance and SetLevel
    // replace the previous value instead of adding to it, so no case inherits from the one before.
    for (const Case& c : cases) {
        line->SetDistance(c.base);
        rig->service->SetLevel(PlayerUpgrade::Distance, c.level);
        EXPECT_FLOAT_EQ(line->DistanceFactor().Value(), c.total) << c.name;
        EXPECT_FLOAT_EQ(line->__DebugDistanceFactor().Value(), c.base) << c.name << ": base kept";
    }
    // The rate's bonus lifts 0.5 to the full 1, and the cooldown is derived from that total: it
    // drops to the first component of its pair, while the base factor still reads 0.5.
    line->SetRate(0.5f);
    rig->service->SetLevel(PlayerUpgrade::Rate, 1);
    EXPECT_FLOAT_EQ(line->RateFactor().Value(), 1.0f);
    EXPECT_FLOAT_EQ(line->CurrentCooldown().Value(), 0.125f) << "the bonus shortens the cooldown";
    EXPECT_FLOAT_EQ(line->__DebugRateFactor().Value(), 0.5f);
}

TEST_F(ShootLineUpgradeTest, TotalsFollowAPurchaseAndLeaveTheOtherKindAlone) {
    line->SetDistance(0.2f);
    line->SetRate(0.2f);
    std::vector<float> distances;
    auto subscription =
        line->DistanceFactor().Subscribe([&](float value) { distances.push_back(value); });
    // Read before the purchase, so the last check compares the rate total on both sides of a
    // distance upgrade.
    const float rate = line->RateFactor().Value();
    rig->service->Upgradelevel(PlayerUpgrade::Distance);
    subscription->Dispose();
    // The first entry is the value at subscription, the second comes from the purchase: 0.2 +
    // 0.25. Exactly two entries means one purchase notifies once.
    EXPECT_EQ(distances, (std::vector<float>{0.2f, 0.45f}));
    EXPECT_FLOAT_EQ(line->RateFactor().Value(), rate);
}

// --- The fan ---------------------------------------------------------------------------------

TEST_F(ShootLineTest, FanRunsFromTheLeftEdgeToTheRightEdgeAboutTheStartPointsUpAxis) {
    gun->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    gun->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    line->SetAngle(1.0f);
    line->SetDistance(1.0f);
    const std::vector<ShootLine::Segment> points = line->GetPoints();
    ASSERT_EQ(points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Five rays over 90 degrees are 22.5 degrees apart, and facing +x is a yaw of 90, so the
        // fan runs from 45 to 135. Ray 2 has yaw 90 and must end at (11, 2, 3), the full 10 m
        // ahead of the gun.
        const float yaw = glm::radians(45.0f + 22.5f * static_cast<float>(i));
        const glm::vec3 expected =
            glm::vec3(1.0f, 2.0f, 3.0f) + 10.0f * glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw));
        EXPECT_NEAR(glm::length(points[i].first - glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(points[i].second - expected), 0.0f, 1e-4f) << "ray " << i;
    }
}

TEST_F(ShootLineTest, TiltedStartPointKeepsTheFanInItsOwnPlane) {
    gun->GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 60.0f, 20.0f));
    line->SetAngle(1.0f);
    // A ray lies in the fan's plane exactly when it is perpendicular to the start point's own up
    // axis. A fan turned about the world's up axis would fail this for the pitched and rolled gun.
    const glm::vec3 up = gun->GetTransform().Up();
    const std::vector<ShootLine::Segment> points = line->GetPoints();
    ASSERT_EQ(points.size(), 5u);
    for (const auto& [start, end] : points) {
        EXPECT_NEAR(glm::dot(glm::normalize(end - start), up), 0.0f, 1e-5f);
    }
    // The gun stands at the origin in this test, so an end point is also the direction of its ray
    // and needs no subtraction of the start.
    const glm::vec3 left = glm::normalize(points.front().second);
    const glm::vec3 right = glm::normalize(points.back().second);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(left, right))), 90.0f, 1e-2f);
    EXPECT_NEAR(glm::length(glm::normalize(points[2].second) - gun->GetTransform().Forward()), 0.0f,
                1e-5f)
        << "the middle ray is the start point's forward";
}

// --- Target search ---------------------------------------------------------------------------

TEST_F(ShootLineTest, ATargetCrossedByEveryRayIsListedOnceWithTheFirstRaysHit) {
    line->SetAngle(1.0f);
    Zorbit::WaterShootable& wall = WallTarget(3.0f);
    const auto& targets = line->GetShootables();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].first, &wall);
    // The leftmost ray (-45 degrees) meets the wall's front face at z = 2.75.
    EXPECT_NEAR(targets[0].second.point.x, -2.75f, 1e-4f);
    EXPECT_NEAR(targets[0].second.point.z, 2.75f, 1e-4f);
    EXPECT_NEAR(targets[0].second.distance, 2.75f * std::sqrt(2.0f), 1e-4f);
}

// The side boxes sit on the -45 and +45 degree rays and the middle one on the centre ray; the two
// rays at 22.5 degrees pass between them. Creation runs right to left so that creation order
// cannot pass for fan order.
TEST_F(ShootLineTest, TargetsComeInFanOrderWhateverOrderTheyWereMadeIn) {
    line->SetAngle(1.0f);
    Zorbit::WaterShootable& right = Target("Right", {3.0f, 0.0f, 3.0f});
    Zorbit::WaterShootable& middle = Target("Middle", {0.0f, 0.0f, 3.0f});
    Zorbit::WaterShootable& left = Target("Left", {-3.0f, 0.0f, 3.0f});
    const auto& targets = line->GetShootables();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].first, &left);
    EXPECT_EQ(targets[1].first, &middle);
    EXPECT_EQ(targets[2].first, &right);
}

TEST_F(ShootLineTest, OnlyTheFirstMaskedColliderAlongARayCounts) {
    constexpr int kScenery = 5;
    struct Case {
        const char* name;
        int blockerLayer;
        bool blockerIsTrigger;
        std::uint32_t mask;
        bool targetListed;
    };
    const Case cases[] = {
        {"a masked solid collider in front hides the target", 0, false,
         Engine::LayerMask::kEverything, false},
        {"a masked trigger in front hides it too", 0, true, Engine::LayerMask::kEverything, false},
        {"a collider of an unmasked layer is passed through", kScenery, false,
         Engine::LayerMask::GetMask({0}), true},
    };
    for (const Case& c : cases) {
        // Replacing the scene destroys the old gun and line, so both pointers must be set again
        // before use. The fixture's ranges are not repeated: the line works with its own default
        // ranges, which must reach the target's face at 4.5 m.
        scene = std::make_unique<Engine::Scene>();
        gun = &scene->CreateGameObject("Gun");
        line = &gun->AddComponent<ShootLine>();
        line->_startPoint = &gun->GetTransform();
        line->_layerMask = c.mask;
        line->SetDistance(1.0f);
        line->SetAngle(0.0f);  // every ray straight ahead
        Engine::GameObject& blocker = Box("Blocker", {0.0f, 0.0f, 2.0f}, glm::vec3(1.0f));
        // Only the blocker's layer changes. The target keeps the layer it was created with, which
        // the third case's mask must still include for the target to be listed.
        blocker.SetLayer(c.blockerLayer);
        blocker.GetComponent<Engine::BoxCollider>()->SetIsTrigger(c.blockerIsTrigger);
        Target("Behind", {0.0f, 0.0f, 5.0f});
        EXPECT_EQ(line->GetShootables().size(), c.targetListed ? 1u : 0u) << c.name;
    }
}

TEST_F(ShootLineTest, TriggerTargetsAreHitAndTargetsBeyondTheReachAreNot) {
    line->SetAngle(0.0f);
    // Angle 0 sends every ray along +z, so reach can be compared directly with the box's front
    // face at 6 - 0.5 = 5.5 m.
    Zorbit::WaterShootable& near = Target("Near", {0.0f, 0.0f, 6.0f});
    near.GetGameObject().GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    line->SetDistance(0.0f);  // 2 m: the face at 5.5 m is out of reach
    EXPECT_TRUE(line->GetShootables().empty());
    line->SetDistance(0.5f);  // 6 m
    ASSERT_EQ(line->GetShootables().size(), 1u);
    EXPECT_EQ(line->GetShootables()[0].first, &near);
}

TEST_F(ShootLineTest, ShootableMustSitOnTheHitCollidersObject) {
    line->SetAngle(0.0f);
    line->SetDistance(1.0f);
    Engine::GameObject& parent = Box("Parent", {0.0f, 0.0f, 8.0f}, glm::vec3(1.0f));
    parent.AddComponent<Zorbit::WaterShootable>();
    Engine::GameObject& child = scene->CreateGameObject("Child", &parent.GetTransform());
    // The child's centre lands at world z = 4, so its face at 3.5 m shields the parent's at 7.5 m.
    // The parent is within the 10 m reach; the list stays empty because the search does not climb
    // from the hit collider to its parent.
    child.GetTransform().SetLocalPosition({0.0f, 0.0f, -4.0f});
    child.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    EXPECT_TRUE(line->GetShootables().empty())
        << "the child's collider is hit first and carries no shootable";
}

// GetShootables returns a reference to a list the line keeps, so a caller holding an earlier
// result sees it change with the next search and must copy it to keep it. Deactivating the target
// takes effect without a frame in between.
TEST_F(ShootLineTest, TheSameListIsRefilledByEverySearch) {
    line->SetAngle(0.0f);
    Zorbit::WaterShootable& target = Target("Target", {0.0f, 0.0f, 3.0f});
    const auto* first = &line->GetShootables();
    ASSERT_EQ(first->size(), 1u);
    target.GetGameObject().SetActive(false);
    const auto* second = &line->GetShootables();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->empty());
}

// No call to GetShootables comes between the two checks, so MinHitDistance must search for itself
// to notice the new boxes.
TEST_F(ShootLineTest, MinHitDistanceIsTheNearestListedHitOrTheLargestFloat) {
    line->SetAngle(1.0f);
    line->SetDistance(1.0f);
    EXPECT_EQ(line->MinHitDistance(), std::numeric_limits<float>::max());
    Box("Scenery", {1.5f, 0.0f, 1.5f}, glm::vec3(1.0f));  // nearest hit, but not a target
    Target("Far", {0.0f, 0.0f, 8.0f});
    // This box's near corner, (-2, 2), lies on the leftmost ray at 2.83 m, nearer than the far
    // target's face at 7.5 m. The scenery's corner at 1.41 m would win if hits without a shootable
    // counted.
    Target("NearLeft", {-2.5f, 0.0f, 2.5f});
    EXPECT_NEAR(line->MinHitDistance(), 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(ShootLineTest, LineWithoutStartPointFindsNothing) {
    line->_startPoint = nullptr;
    // The wall stands within the fan, so the empty result can only come from the missing start
    // point.
    WallTarget();
    EXPECT_TRUE(line->GetPoints().empty());
    EXPECT_TRUE(line->GetShootables().empty());
}

// --- Colours ---------------------------------------------------------------------------------

TEST_F(ShootLineTest, SetColorReplacesTheGivenEntriesOnly) {
    const glm::vec4 second = line->JetColors()[1].Value();
    const glm::vec4 brown{0.4f, 0.25f, 0.1f, 1.0f};
    line->SetColor({brown});
    EXPECT_EQ(line->JetColors()[0].Value(), brown);
    EXPECT_EQ(line->JetColors()[1].Value(), second);
    // An empty list is valid and changes nothing, whereas more colours than the line's two entries
    // are refused with an exception.
    line->SetColor({});
    EXPECT_EQ(line->JetColors()[0].Value(), brown);
    EXPECT_THROW(line->SetColor({brown, brown, brown}), std::invalid_argument);
}

}  // namespace
