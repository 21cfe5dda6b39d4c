// The jet view: each of the shoot line's factors and colours drives its own setting of every
// jet particle system, and the emission routine bursts once per cooldown while the line shoots.
// Frames of 1/64 s against cooldowns of 0.125 s (rate 1) to 0.5 s (rate 0), exact in binary.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/shooting/WaterJertView.h"
#include "tests/game/shooting/ShootingFixture.h"

namespace {

// Runs a WaterJertView against a shoot line and three particle systems, then reads the systems'
// settings and particle counts. SetUp builds the view, a test changes the line, and the view
// passes the change on: settings are checked straight after the setter, bursts after stepping
// frames. The burst tests rest on one rule of timing: a frame compares the elapsed time with the
// cooldown before adding its own length. At rate 1 it takes 8 frames to reach 0.125 s and a ninth
// to burst.
constexpr double kStep = 1.0 / 64.0;

class WaterJertViewTest : public ShootingTest::ShootingFixture {
protected:
    void SetUp() override {
        ShootingFixture::SetUp();
        Engine::GameObject& object = scene->CreateGameObject("Jet", &gun->GetTransform());
        // Inactive while the components go on, so the view first becomes active at the end of
        // SetUp, with its line, systems and ranges already assigned.
        object.SetActive(false);
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& system = scene->CreateGameObject("Drops", &object.GetTransform());
            auto& vfx = system.AddComponent<Engine::ParticleSystem>();
            // The systems must not start on their own, or the counts would include particles that
            // the view did not burst.
            vfx.main.playOnAwake = false;
            vfx.main.startLifetime = {10.0f, 10.0f};  // every particle outlives the test
            vfx.main.maxParticles = 1000;
            vfxs.push_back(&vfx);
        }
        jet = &object.AddComponent<Zorbit::WaterJertView>();
        jet->_shootLine = line;
        jet->_vfxs = vfxs;
        // Each range runs from factor 0 to factor 1. At 0.5 the speed pair is 12 to 18, the angle
        // 15 and the burst count 6.
        jet->_startVelocity = {{4.0f, 6.0f}, {20.0f, 30.0f}};
        jet->_shapeAngle = {5.0f, 25.0f};
        jet->_burstCount = {2.0f, 10.0f};
        object.SetActive(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kStep);
    }
    int Particles(int system = 0) const {
        return vfxs[static_cast<std::size_t>(system)]->ParticleCount();
    }

    std::vector<Engine::ParticleSystem*> vfxs;
    Zorbit::WaterJertView* jet = nullptr;
};

// No frame passes between a setter and its check, so the view has to react to the change itself
// and not at its next update.
TEST_F(WaterJertViewTest, EachFactorDrivesItsSettingOnEverySystem) {
    struct Case {
        const char* name;
        std::function<void(Zorbit::ShootLine&, float)> set;
        // The setting of one system against the expected value for factor f (clamped).
        std::function<void(const Engine::ParticleSystem&, const Zorbit::ShootLine&, float)> check;
    };
    const Case cases[] = {
        {"distance: start speed between the evaluated pair",
         [](Zorbit::ShootLine& l, float f) { l.SetDistance(f); },
         [](const Engine::ParticleSystem& v, const Zorbit::ShootLine&, float f) {
             EXPECT_FLOAT_EQ(v.main.startSpeed._min, 4.0f + 16.0f * f);
             EXPECT_FLOAT_EQ(v.main.startSpeed._max, 6.0f + 24.0f * f);
         }},
        {"angle: the cone's angle", [](Zorbit::ShootLine& l, float f) { l.SetAngle(f); },
         [](const Engine::ParticleSystem& v, const Zorbit::ShootLine&, float f) {
             EXPECT_FLOAT_EQ(v.shape.angle, 5.0f + 20.0f * f);
         }},
        {"density: the first burst's count", [](Zorbit::ShootLine& l, float f) { l.SetDensity(f); },
         [](const Engine::ParticleSystem& v, const Zorbit::ShootLine&, float f) {
             // ASSERT leaves only this lambda, which is enough to keep bursts[0] from being read
             // on an empty list.
             ASSERT_FALSE(v.emission.bursts.empty());
             EXPECT_FLOAT_EQ(v.emission.bursts[0].count._min, 2.0f + 8.0f * f);
             EXPECT_FLOAT_EQ(v.emission.bursts[0].count._max, 2.0f + 8.0f * f);
         }},
        {"rate: the first burst's interval is the cooldown",
         [](Zorbit::ShootLine& l, float f) { l.SetRate(f); },
         [](const Engine::ParticleSystem& v, const Zorbit::ShootLine&, float f) {
             ASSERT_FALSE(v.emission.bursts.empty());
             EXPECT_FLOAT_EQ(v.emission.bursts[0].repeatInterval, 0.5f - 0.375f * f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (float f : {0.0f, 0.5f, 1.0f}) {
            c.set(*line, f);
            for (const Engine::ParticleSystem* vfx : vfxs) c.check(*vfx, *line, f);
        }
        c.set(*line, 1.7f);  // the line clamps
        for (const Engine::ParticleSystem* vfx : vfxs) c.check(*vfx, *line, 1.0f);
    }
}

TEST_F(WaterJertViewTest, TheTwoJetColoursTintTheFirstTwoSystems) {
    // Copied before the line's colours change: the pair has no colour for the third system, which
    // must keep this one.
    const glm::vec4 untouched = vfxs[2]->main.startColor.min;
    const glm::vec4 mud{0.5f, 0.3f, 0.1f, 1.0f}, foam{0.9f, 0.8f, 0.6f, 1.0f};
    line->SetColor({mud, foam});
    EXPECT_EQ(vfxs[0]->main.startColor.min, mud);
    EXPECT_EQ(vfxs[0]->main.startColor.max, mud);
    EXPECT_EQ(vfxs[1]->main.startColor.min, foam);
    EXPECT_EQ(vfxs[2]->main.startColor.min, untouched);
}

TEST_F(WaterJertViewTest, BurstsComeOneCooldownApartFromTheStartOfShooting) {
    line->SetRate(1.0f);     // cooldown 0.125 s: 8 frames
    line->SetDensity(0.5f);  // 6 per burst
    line->EnableShooting(true);
    Frames(8);
    EXPECT_EQ(Particles(), 0) << "nothing before one cooldown";
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Particles(i), 6) << "system " << i;
    Frames(8);
    EXPECT_EQ(Particles(), 12);

    line->EnableShooting(false);
    // 20 frames are more than two cooldowns, so a routine still running would have burst here.
    Frames(20);
    EXPECT_EQ(Particles(), 12) << "stopped";
    EXPECT_FALSE(jet->IsEmitting());
    line->EnableShooting(true);
    Frames(8);
    EXPECT_EQ(Particles(), 12) << "a restart waits a whole cooldown again";
    Frames(1);
    EXPECT_EQ(Particles(), 18);
}

// Both ends of the range are 2.9, so density has no effect, and rounding to the nearest would give
// 3 where 2 is expected.
TEST_F(WaterJertViewTest, AFractionalBurstCountIsCutDown) {
    jet->_burstCount = {2.9f, 2.9f};
    line->SetRate(1.0f);
    line->SetDensity(0.0f);
    line->EnableShooting(true);
    Frames(9);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Particles(i), 2) << "system " << i;
}

// The long frame spans two whole cooldowns yet gives one burst: the modulo drops the whole
// cooldowns and keeps about 0.066 s toward the next.
TEST_F(WaterJertViewTest, ALongFrameBurstsOnceAndKeepsTheRemainder) {
    line->SetRate(1.0f);
    line->SetDensity(0.0f);  // 2 per burst
    line->EnableShooting(true);
    Frame(kStep);  // t: 0 -> 1/64
    Frame(0.3);    // t: 1/64 -> 0.3 + 1/64, no burst yet (checked before adding)
    EXPECT_EQ(Particles(), 0);
    Frame(kStep);  // burst; t := (0.3 + 1/64) mod 0.125 + 1/64, about 0.081
    EXPECT_EQ(Particles(), 2) << "one burst for the long frame";
    // These three frames take the time from about 0.081 to 0.128, but the last one compares before
    // it adds, so the burst falls in the frame after.
    Frames(3);  // 0.125: due in the fourth frame
    EXPECT_EQ(Particles(), 2);
    Frames(1);
    EXPECT_EQ(Particles(), 4);
}

}  // namespace
