// The runner as the game builds it: control starts the shooting along his real shoot line, a
// target ahead on the track is sprayed once per cooldown, the slow-down service sees its hit
// distance, and ending control stops the water.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/shooting/CharacterShooter.h"
#include "game/shooting/ShootLine.h"
#include "game/shooting/WaterShootable.h"
#include "tests/game/character/RunnerFixture.h"

namespace {

using Zorbit::WaterShootable;

class RunnerShootingTest : public RunnerTest::RunnerFixture {
protected:
    // A wall across the track, `ahead` metres in front of the runner's muzzle.
    WaterShootable& WallAhead(float ahead) {
        const Engine::Transform& muzzle = *service->ShootLine()->_startPoint;
        Engine::GameObject& wall = scene->CreateGameObject("Wall");
        wall.GetTransform().SetPosition(muzzle.Position() + muzzle.Forward() * ahead);
        wall.GetTransform().SetRotation(muzzle.Rotation());
        wall.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f),
                                               glm::vec3(2 * kTrackWidth, 4, 0.2f));
        return wall.AddComponent<WaterShootable>();
    }
};

TEST_F(RunnerShootingTest, ControlSpraysTheTargetAheadAndEndingControlStopsTheWater) {
    Zorbit::ShootLine& line = *service->ShootLine();
    const float reach = line.CurrentDistance().Value();
    WaterShootable& wall = WallAhead(reach * 0.9f);
    std::vector<WaterShootable::ShootData> shots;
    auto subscription =
        wall.Shooted().Subscribe([&](const WaterShootable::ShootData& d) { shots.push_back(d); });

    service->StartControl({360, 200, 0});
    const float cooldown = line.CurrentCooldown().Value();
    Frames(30);  // half a second: the runner closes in but stays in front of the wall
    const int expected = static_cast<int>(0.5f / cooldown);
    EXPECT_EQ(static_cast<int>(shots.size()), expected);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.front().Damage, 1);
    EXPECT_FLOAT_EQ(shots.front().Duration, cooldown);
    EXPECT_LT(Controller().ForwardSpeedFactor(), 1.0f) << "the slow-down sees the wall";

    service->FinishControl();
    const std::size_t afterControl = shots.size();
    Frames(60);
    EXPECT_EQ(shots.size(), afterControl);
    subscription->Dispose();
}

}  // namespace
