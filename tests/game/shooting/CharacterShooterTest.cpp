// The shooter: one shot per target per cooldown, at most one shot per frame with the backlog
// carried, the shot record, the empty shot, and what FinishShoot drops. Frames are stepped by
// hand in multiples of 1/32 s against a 0.125 s cooldown, so every sum is exact.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Destroy.h"
#include "game/shooting/CharacterShooter.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

using Zorbit::WaterShootable;

constexpr double kQuarter = 1.0 / 32.0;  // a quarter of the cooldown

class CharacterShooterTest : public ShootingTest::ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        line->SetRate(1.0f);  // cooldown 0.125 s
        line->SetAngle(1.0f);
        shooter = &gun->AddComponent<Zorbit::CharacterShooter>();
        shooter->_shootLine = line;
        _shots = shooter->OnShoot().Subscribe([this](const Zorbit::CharacterShooter::Targets& t) {
            shotSizes.push_back(static_cast<int>(t.size()));
        });
    }
    void TearDown() override {
        _shots->Dispose();
        ShootingFixture::TearDown();
    }

    // Every shot `target` receives, in order.
    std::vector<WaterShootable::ShootData>& Record(WaterShootable& target) {
        _received.push_back(target.Shooted().Subscribe(
            [this](const WaterShootable::ShootData& data) { received.push_back(data); }));
        return received;
    }
    // The shots of each of `n` frames of `dt`.
    std::vector<int> ShotsPerFrame(int n, double dt) {
        std::vector<int> perFrame;
        for (int i = 0; i < n; ++i) {
            const std::size_t before = shotSizes.size();
            Frame(dt);
            perFrame.push_back(static_cast<int>(shotSizes.size() - before));
        }
        return perFrame;
    }

    Zorbit::CharacterShooter* shooter = nullptr;
    std::vector<int> shotSizes;  // targets in each shot
    std::vector<WaterShootable::ShootData> received;

private:
    Engine::Disposable _shots;
    std::vector<Engine::Disposable> _received;
};

TEST_F(CharacterShooterTest, ATargetInEveryRayGetsOneShotPerCooldown) {
    WaterShootable& wall = WallTarget();
    wall._type = WaterShootable::Type::SandWall;
    auto& shots = Record(wall);
    shooter->StartShoot();
    EXPECT_EQ(ShotsPerFrame(12, kQuarter), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(shotSizes, (std::vector<int>{1, 1, 1})) << "five rays, one target";
    ASSERT_EQ(shots.size(), 3u);
    for (const WaterShootable::ShootData& shot : shots) {
        EXPECT_EQ(shot,
                  (WaterShootable::ShootData{false, 1, 0.125f, WaterShootable::Type::SandWall}));
    }
}

TEST_F(CharacterShooterTest, ALongFrameShootsOnceAndTheBacklogComesOneShotPerFrame) {
    WallTarget();
    shooter->StartShoot();
    // 0.3125 s is two and a half cooldowns: one shot now, the backlog of 1.5 cooldowns in the
    // next frames even though they add no time.
    EXPECT_EQ(ShotsPerFrame(1, 10 * kQuarter), (std::vector<int>{1}));
    EXPECT_EQ(ShotsPerFrame(3, 0.0), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(ShotsPerFrame(2, kQuarter), (std::vector<int>{0, 1})) << "half a cooldown left over";
}

TEST_F(CharacterShooterTest, NoTargetStillEmitsAnEmptyShot) {
    Zorbit::WaterShootable& aside = Target("Aside", {0.0f, 0.0f, -3.0f});  // behind the gun
    auto& shots = Record(aside);
    shooter->StartShoot();
    ShotsPerFrame(8, kQuarter);
    EXPECT_EQ(shotSizes, (std::vector<int>{0, 0}));
    EXPECT_TRUE(shots.empty());
}

TEST_F(CharacterShooterTest, EveryTargetInTheFanIsShotInFanOrder) {
    std::vector<char> order;
    std::vector<Engine::Disposable> subscriptions;
    for (auto [name, x] : {std::pair{'R', 3.0f}, std::pair{'L', -3.0f}, std::pair{'M', 0.0f}}) {
        WaterShootable& target = Target("Target", {x, 0.0f, 3.0f});
        subscriptions.push_back(
            target.Shooted().Subscribe([&order, n = name] { order.push_back(n); }));
    }
    shooter->Shoot(0.25f);
    EXPECT_EQ(order, (std::vector<char>{'L', 'M', 'R'}));
    EXPECT_EQ(shotSizes, (std::vector<int>{3}));
    for (auto& s : subscriptions) s->Dispose();
}

TEST_F(CharacterShooterTest, ShotsCarryTheDirtyWaterFlagAndTheCooldownOfTheirTime) {
    WaterShootable& flask = WallTarget();
    flask._type = WaterShootable::Type::Flask;
    auto& shots = Record(flask);
    shooter->SetIsPoopJet(true);
    shooter->StartShoot();
    ShotsPerFrame(4, kQuarter);
    line->SetRate(0.0f);  // cooldown 0.5 s from here on
    shooter->SetIsPoopJet(false);
    ShotsPerFrame(16, kQuarter);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (WaterShootable::ShootData{true, 1, 0.125f, WaterShootable::Type::Flask}));
    EXPECT_EQ(shots[1], (WaterShootable::ShootData{false, 1, 0.5f, WaterShootable::Type::Flask}));
}

TEST_F(CharacterShooterTest, FinishShootDropsThePartlyAccumulatedTime) {
    WallTarget();
    shooter->StartShoot();
    ShotsPerFrame(3, kQuarter);
    shooter->FinishShoot();
    EXPECT_FALSE(line->Shooting().Value());
    EXPECT_EQ(ShotsPerFrame(4, kQuarter), (std::vector<int>{0, 0, 0, 0})) << "stopped";
    // The step at once counts the frame that is running (a quarter), so with the three quarters
    // kept the restart would shoot at once; from zero the shot comes three frames later.
    shooter->StartShoot();
    EXPECT_TRUE(line->Shooting().Value());
    EXPECT_EQ(shotSizes.size(), 0u);
    EXPECT_EQ(ShotsPerFrame(4, kQuarter), (std::vector<int>{0, 0, 1, 0})) << "from zero again";
}

TEST_F(CharacterShooterTest, StartShootRunsItsFirstStepAtOnce) {
    WallTarget();
    Frame(4 * kQuarter);  // the frame that is running when shooting starts lasted a cooldown
    shooter->StartShoot();
    EXPECT_EQ(shotSizes.size(), 1u);
}

TEST_F(CharacterShooterTest, StartingAgainKeepsOneRoutine) {
    WallTarget();
    shooter->StartShoot();
    shooter->StartShoot();
    EXPECT_EQ(ShotsPerFrame(8, kQuarter), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(CharacterShooterTest, ADestroyedShooterShootsNoMore) {
    WallTarget();
    shooter->StartShoot();
    ShotsPerFrame(4, kQuarter);
    Engine::Destroy(*shooter);
    Frame(kQuarter);  // the destroy takes effect at the end of this frame
    const std::size_t shots = shotSizes.size();
    ShotsPerFrame(8, kQuarter);
    EXPECT_EQ(shotSizes.size(), shots);
}

}  // namespace
