// Shooting started from inside a frame (as a tap does: the flow starts control while the frame's
// scripts run) must still count each frame's time once.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "game/shooting/CharacterShooter.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

constexpr double kQuarter = 1.0 / 32.0;  // a quarter of the 0.125 s cooldown

// Starts the shooter from its first Update, like a script reacting to a tap.
class StartsShootingInUpdate : public Engine::Component {
public:
    Zorbit::CharacterShooter* shooter = nullptr;

protected:
    void Update() override {
        if (_started || !shooter) return;
        _started = true;
        shooter->StartShoot();
    }

private:
    bool _started = false;
};

class ShooterStartInFrameTest : public ShootingTest::ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        line->SetRate(1.0f);  // cooldown 0.125 s
        line->SetAngle(1.0f);
        shooter = &gun->AddComponent<Zorbit::CharacterShooter>();
        shooter->_shootLine = line;
        _shots = shooter->OnShoot().Subscribe(
            [this](const Zorbit::CharacterShooter::Targets&) { ++shots; });
    }
    void TearDown() override {
        _shots->Dispose();
        ShootingFixture::TearDown();
    }

    std::vector<int> ShotsPerFrame(int n, double dt) {
        std::vector<int> perFrame;
        for (int i = 0; i < n; ++i) {
            const int before = shots;
            Frame(dt);
            perFrame.push_back(shots - before);
        }
        return perFrame;
    }

    Zorbit::CharacterShooter* shooter = nullptr;
    int shots = 0;

private:
    Engine::Disposable _shots;
};

TEST_F(ShooterStartInFrameTest, TheStartingFrameCountsItsTimeOnce) {
    WallTarget();
    auto& starter = scene->CreateGameObject("Starter").AddComponent<StartsShootingInUpdate>();
    starter.shooter = shooter;
    // Frame 0 starts shooting from the starter's Update. It is worth a quarter (the step at
    // once); each further frame one more quarter, so the first shot comes three frames later
    // and then every four.
    const std::vector<int> perFrame = ShotsPerFrame(9, kQuarter);
    ASSERT_TRUE(line->Shooting().Value()) << "shooting never started";
    EXPECT_EQ(perFrame, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1, 0}))
        << "the frame that started shooting was counted twice";
}

}  // namespace
