// The head's effects: each is made on its first play only, plays on every call, and the head
// fire burns until stopped.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/heads/view/HeadVFX.h"
#include "tests/game/heads/view/HeadViewFixture.h"

namespace {

using Zorbit::HeadVFX;

// Plays each HeadVFX effect through its own method and watches the particle systems that appear
// below the component. The parameterised tests pair an Effect value with the call that should
// start it, so a method that starts the wrong effect fails at Find. The head fire has a separate
// test because it also has a stop call and must keep burning until then.
struct EffectCase {
    const char* name;
    HeadVFX::Effect effect;
    std::function<void(HeadVFX&)> play;
};

class Effects : public HeadViewTest::HeadViewFixture,
                public ::testing::WithParamInterface<EffectCase> {
protected:
    HeadVFX& MakeVFX() { return Make("VFX").AddComponent<HeadVFX>(); }
    // Counts inactive systems too, so an effect that is switched off after playing still counts as
    // made. An effect built from several systems would break the expected count of 1.
    static int Made(HeadVFX& vfx) {
        return static_cast<int>(
            vfx.GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true).size());
    }
};

TEST_P(Effects, AnEffectIsMadeOnItsFirstPlayOnlyAndPlaysEveryTime) {
    HeadVFX& vfx = MakeVFX();
    EXPECT_EQ(Made(vfx), 0);
    GetParam().play(vfx);
    ASSERT_EQ(Made(vfx), 1);
    Engine::ParticleSystem* system = vfx.Find(GetParam().effect);
    ASSERT_NE(system, nullptr);
    Frames(6);
    EXPECT_GT(system->ParticleCount(), 0) << "it shows something at once";
    // Three seconds pass, so the second play comes well after the start of the first and has to
    // show particles again.
    Frames(60 * 3);
    GetParam().play(vfx);
    EXPECT_EQ(Made(vfx), 1) << "played again, not made again";
    // The same pointer proves that the first system is reused, where the count alone would also
    // allow a replacement.
    EXPECT_EQ(vfx.Find(GetParam().effect), system);
    Frames(6);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_GT(system->ParticleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, Effects,
    ::testing::Values(
        EffectCase{"Evolve", HeadVFX::Effect::Evolve, [](HeadVFX& v) { v.PlayEvolve(); }},
        EffectCase{"Bubbles", HeadVFX::Effect::Bubbles, [](HeadVFX& v) { v.PlayBubbles(); }},
        EffectCase{"LastChance", HeadVFX::Effect::LastChance,
                   [](HeadVFX& v) { v.PlayLastChance(); }},
        EffectCase{"Stunned", HeadVFX::Effect::Stunned, [](HeadVFX& v) { v.PlayStunned(); }},
        EffectCase{"Skull", HeadVFX::Effect::Skull, [](HeadVFX& v) { v.PlayDead(); }},
        EffectCase{"HeadFire", HeadVFX::Effect::HeadFire, [](HeadVFX& v) { v.PlayHeadFire(); }},
        EffectCase{"StinkyCloud", HeadVFX::Effect::StinkyCloud,
                   [](HeadVFX& v) { v.PlayStinkyCloud(); }},
        EffectCase{"StinkySplat", HeadVFX::Effect::StinkySplat,
                   [](HeadVFX& v) { v.PlayStinkySplat(); }}),
    [](const auto& row) { return std::string(row.param.name); });

class HeadFire : public HeadViewTest::HeadViewFixture {};

TEST_F(HeadFire, BurnsUntilStoppedAndStoppingAFireNeverLitMakesNothing) {
    HeadVFX& vfx = Make("VFX").AddComponent<HeadVFX>();
    vfx.StopHeadFire();
    EXPECT_EQ(vfx.Find(HeadVFX::Effect::HeadFire), nullptr);
    vfx.PlayHeadFire();
    // Taken only after the first play, since Find returns null for an effect not yet made.
    Engine::ParticleSystem& fire = *vfx.Find(HeadVFX::Effect::HeadFire);
    Frames(60 * 4);
    EXPECT_TRUE(fire.IsEmitting()) << "it keeps burning";
    vfx.StopHeadFire();
    EXPECT_FALSE(fire.IsEmitting());
    // Stopping ends only the emission; the particles already in the air get one second to die out.
    Frames(60);
    EXPECT_EQ(fire.ParticleCount(), 0) << "the last flames died out";
}

}  // namespace
