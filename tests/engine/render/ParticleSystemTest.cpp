/*
 * Runs particle systems frame by frame in a headless scene and checks emission, ageing, motion,
 * stopping and repeatability. MakeSystem returns an emitter on an inactive object, the test
 * changes its modules, and Activate then enables it, so playback starts with the final settings.
 * Time advances through Step or RunFrames at 60 frames per second, and results are read from
 * ParticleCount, Particles or BuildInstances. Tests that pass playOnAwake as false create their
 * particles with Emit alone, which works on a stopped system.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace Engine;
using namespace EngineTest;

namespace {

class ParticleSystemTest : public RenderScene {
protected:
    // A still emitter of long-lived particles with a fixed seed; emission off until set.
    ParticleSystem& MakeSystem(const glm::vec3& position = {}, bool playOnAwake = true) {
        GameObject& go = Place("Particles", position);
        go.SetActive(false);  // configure before OnEnable plays it
        auto& ps = go.AddComponent<ParticleSystem>();
        // Ten seconds outlast the runs that keep this default, so their counts change through
        // emission and not through deaths.
        ps.main.startLifetime = {10.0f, 10.0f};
        ps.main.startSpeed = {0.0f, 0.0f};
        ps.main.maxParticles = 100000;
        ps.main.autoRandomSeed = false;
        ps.main.randomSeed = 11;
        ps.main.playOnAwake = playOnAwake;
        ps.emission.rateOverTime = 0.0f;
        return ps;
    }
    // Activation triggers OnEnable, which plays the system if playOnAwake is set. Settings belong
    // before this call.
    void Activate(ParticleSystem& ps) { ps.GetGameObject().SetActive(true); }
};

struct BurstRow {
    const char* name;
    ParticleBurst burst;
    float duration;
    bool looping;
    float startDelay;
    // Frames without new particles are left out, so comparing the whole map also catches a burst
    // on a frame where none is due.
    std::map<int, int> emittedOnFrame;  // frame (1-based) -> particles
};

TEST_F(ParticleSystemTest, BurstsFireTheRightCountsOnTheRightFrames) {
    // Frame k covers cycle time [(k-1)/60, k/60); times sit inside frames, not on edges.
    const BurstRow rows[] = {
        {"at time zero, on the first frame", {0.0f, {5, 5}, 1, 0.1f}, 2.0f, false, 0.0f, {{1, 5}}},
        {"three repeats", {0.26f, {3, 3}, 3, 0.3f}, 2.0f, false, 0.0f, {{16, 3}, {34, 3}, {52, 3}}},
        {"endless repeats stop at the duration",
         {0.11f, {2, 2}, 0, 0.5f},
         1.2f,
         false,
         0.0f,
         {{7, 2}, {37, 2}, {67, 2}}},
        {"repeats past the duration never fire",
         {0.71f, {4, 4}, 3, 0.2f},
         1.0f,
         false,
         0.0f,
         {{43, 4}, {55, 4}}},
        {"each loop starts the bursts over",
         {0.11f, {2, 2}, 1, 0.1f},
         0.5f,
         true,
         0.0f,
         {{7, 2}, {37, 2}, {67, 2}, {97, 2}}},
        {"after the start delay", {0.0f, {6, 6}, 1, 0.1f}, 2.0f, false, 0.21f, {{13, 6}}},
        {"two particles per repeat, twice in one frame",
         {0.101f, {2, 2}, 2, 0.005f},
         2.0f,
         false,
         0.0f,
         {{7, 4}}},
    };
    for (const BurstRow& row : rows) {
        SCOPED_TRACE(row.name);
        ParticleSystem& ps = MakeSystem();
        ps.main.duration = row.duration;
        ps.main.looping = row.looping;
        ps.main.startDelay = row.startDelay;
        ps.emission.bursts = {row.burst};
        Activate(ps);
        std::map<int, int> seen;
        int before = 0;
        // 110 frames are about 1.83 s: enough for the looping row's fourth burst at 1.61 s, in
        // frame 97, and short of its fifth at 2.11 s.
        for (int frame = 1; frame <= 110; ++frame) {
            Step();
            const int now = ps.ParticleCount();
            if (now != before) seen[frame] = now - before;
            before = now;
        }
        EXPECT_EQ(seen, row.emittedOnFrame);
        // Each row gets a fresh emitter; the old one is destroyed and a frame is run before the
        // next is made.
        Destroy(ps.GetGameObject());
        Step();
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenlyAndCarriesFractions) {
    ParticleSystem& ps = MakeSystem();
    // This is about 0.42 particles per frame. The fraction has to be carried over, as rounding
    // down each frame would never emit anything.
    ps.emission.rateOverTime = 25.0f;  // not a multiple of the frame rate
    Activate(ps);
    HeadlessLoop::RunFrames(scene, 60);
    EXPECT_NEAR(ps.ParticleCount(), 25, 1);
    HeadlessLoop::RunFrames(scene, 60);
    EXPECT_NEAR(ps.ParticleCount(), 50, 1);
}

TEST_F(ParticleSystemTest, ParticlesDieWhenTheirLifetimeIsUsedUp) {
    ParticleSystem& ps = MakeSystem({}, false);
    // The lifetime lies between the ages reached after 30 and 31 frames, so rounding in the summed
    // frame times cannot decide the result.
    ps.main.startLifetime = {0.505f, 0.505f};
    Activate(ps);
    ps.Emit(4);
    EXPECT_TRUE(ps.IsAlive()) << "emitted particles are alive while the system is stopped";
    HeadlessLoop::RunFrames(scene, 30);  // age 0.5
    EXPECT_EQ(ps.ParticleCount(), 4);
    Step();  // age 0.517
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishWhileStopAndClearEmptiesAtOnce) {
    ParticleSystem& gentle = MakeSystem();
    ParticleSystem& hard = MakeSystem();
    for (ParticleSystem* ps : {&gentle, &hard}) {
        ps->main.startLifetime = {0.4f, 0.4f};
        ps->emission.rateOverTime = 60.0f;
        Activate(*ps);
    }
    HeadlessLoop::RunFrames(scene, 30);
    // At 60 per second and 0.4 s of life, about 24 are alive once births and deaths balance, which
    // they do before these 30 frames end.
    ASSERT_NEAR(gentle.ParticleCount(), 24, 1);
    gentle.Stop();
    hard.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(gentle.IsPlaying());
    EXPECT_EQ(hard.ParticleCount(), 0);
    EXPECT_FALSE(hard.IsAlive());

    const int atStop = gentle.ParticleCount();
    // Ten frames are 0.17 s, less than the 0.4 s lifetime, so the youngest particles are still
    // there. The 30 frames after that outlast them all.
    HeadlessLoop::RunFrames(scene, 10);
    EXPECT_LT(gentle.ParticleCount(), atStop) << "no new ones, old ones die";
    EXPECT_GT(gentle.ParticleCount(), 0);
    EXPECT_TRUE(gentle.IsAlive());
    HeadlessLoop::RunFrames(scene, 30);
    EXPECT_EQ(gentle.ParticleCount(), 0);
    EXPECT_EQ(hard.ParticleCount(), 0);

    gentle.Play();
    Step();
    // The rate of 60 per second gives one particle in the single frame since Play.
    EXPECT_EQ(gentle.ParticleCount(), 1) << "Play after Stop starts a new cycle";
}

TEST_F(ParticleSystemTest, ClearKeepsEmittingAndANonLoopingSystemStopsAfterItsLastParticle) {
    ParticleSystem& ps = MakeSystem();
    ps.main.duration = 0.5f;
    ps.main.looping = false;
    ps.main.startLifetime = {0.3f, 0.3f};
    ps.emission.rateOverTime = 20.0f;
    Activate(ps);
    // 0.25 s, half way through the cycle, so the system still has emitting to do after Clear.
    HeadlessLoop::RunFrames(scene, 15);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsEmitting());
    HeadlessLoop::RunFrames(scene, 21);  // 0.6 s: the cycle is over, particles remain
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_GT(ps.ParticleCount(), 0);
    // The last particles are born by 0.5 s and live 0.3 s, so they are gone by 0.8 s; this run
    // ends at about 0.93 s. IsPlaying stays true for a finished cycle until then.
    HeadlessLoop::RunFrames(scene, 20);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsBurstsEmitAndRate) {
    ParticleSystem& ps = MakeSystem();
    ps.main.maxParticles = 10;
    // The burst alone asks for five times the cap. No slot frees up later, because the particles
    // live for 10 s, so neither Emit nor the rate can add more.
    ps.emission.bursts = {{0.0f, {50, 50}, 1, 0.1f}};
    ps.emission.rateOverTime = 100.0f;
    Activate(ps);
    Step();
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Emit(5);
    HeadlessLoop::RunFrames(scene, 10);
    EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    // The return type is spelled out because a lambda would otherwise deduce a value, not a
    // reference to the component in the scene. The settings use ranges so that differing random
    // draws have many places to show.
    auto make = [&](std::uint32_t seed) -> ParticleSystem& {
        ParticleSystem& ps = MakeSystem();
        ps.main.randomSeed = seed;
        ps.main.startSpeed = {1.0f, 4.0f};
        ps.main.startSize = {0.1f, 0.5f};
        ps.main.startLifetime = {0.5f, 2.0f};
        ps.main.startRotation = {0.0f, 360.0f};
        ps.main.startColor = MinMaxColor::Between({1, 0, 0, 1}, {0, 0, 1, 1});
        ps.main.gravityModifier = 0.5f;
        ps.shape.shapeType = ParticleShapeType::Sphere;
        ps.emission.rateOverTime = 40.0f;
        ps.emission.bursts = {{0.2f, {5, 15}, 3, 0.1f}};
        Activate(ps);
        return ps;
    };
    ParticleSystem& a = make(7);
    ParticleSystem& b = make(7);
    ParticleSystem& c = make(8);
    HeadlessLoop::RunFrames(scene, 50);
    ASSERT_GT(a.ParticleCount(), 20);
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    const auto bytes = a.Particles().size() * sizeof(ParticleSystem::Particle);
    // A bitwise comparison: equal seeds must repeat exactly, without a tolerance. Both systems
    // start together and run the same frames.
    EXPECT_EQ(std::memcmp(a.Particles().data(), b.Particles().data(), bytes), 0);
    // The counts are compared first because the byte size was taken from a; with fewer particles
    // in c, memcmp would read past the end of its array.
    const bool sameAsC = a.ParticleCount() == c.ParticleCount() &&
                         std::memcmp(a.Particles().data(), c.Particles().data(), bytes) == 0;
    EXPECT_FALSE(sameAsC);
}

TEST_F(ParticleSystemTest, ConeVelocitiesStayWithinTheAngleAroundTheEmittersForward) {
    ParticleSystem& ps = MakeSystem({2, 0, 0}, false);
    ps.GetTransform().SetEulerAngles({0, 90, 0});  // forward is +x
    // In world space the stored positions and velocities can be compared directly with the world
    // axis below.
    ps.main.simulationSpace = ParticleSimulationSpace::World;
    ps.main.startSpeed = {3.0f, 3.0f};
    ps.shape.shapeType = ParticleShapeType::Cone;
    ps.shape.angle = 20.0f;
    ps.shape.radius = 0.5f;
    Activate(ps);
    // No frame runs after this, so the particles are examined exactly as they were born.
    ps.Emit(400);
    const glm::vec3 forward(1, 0, 0);
    float widest = 0.0f;
    for (const ParticleSystem::Particle& p : ps.Particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
        // Rounding can push the dot product slightly past 1, where acos returns NaN; the clamp
        // prevents that.
        const float angle =
            std::acos(glm::clamp(glm::dot(glm::normalize(p.velocity), forward), -1.0f, 1.0f)) *
            Mathf::Rad2Deg;
        EXPECT_LE(angle, 20.0f + 1e-3f);
        widest = std::max(widest, angle);
        // Born on the disc of radius 0.5 across the forward axis, at the emitter.
        EXPECT_NEAR(p.position.x, 2.0f, 1e-5f);
        EXPECT_LE(glm::length(glm::vec2(p.position.y, p.position.z)), 0.5f + 1e-5f);
    }
    // The limit above would also pass if every particle flew straight ahead. This one demands that
    // some of the 400 come near the 20 degree edge.
    EXPECT_GT(widest, 17.0f) << "the spread fills the cone";
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldParticlesStayBehind) {
    ParticleSystem& local = MakeSystem({0, 0, 0}, false);
    ParticleSystem& world = MakeSystem({0, 0, 0}, false);
    world.main.simulationSpace = ParticleSimulationSpace::World;
    for (ParticleSystem* ps : {&local, &world}) {
        ps->shape.enabled = false;  // born at the emitter
        Activate(*ps);
        ps->Emit(1);
        // The emitter moves after the birth and no frame follows, so any shift seen below comes
        // from BuildInstances applying the current transform.
        ps->GetTransform().SetPosition({5, 0, 0});
    }
    EXPECT_EQ(local.BuildInstances()[0].position, glm::vec3(5, 0, 0));
    EXPECT_EQ(world.BuildInstances()[0].position, glm::vec3(0, 0, 0));
    // The box must cover where the particle is, not where the emitter has gone.
    EXPECT_TRUE(world.WorldBounds().Contains({0, 0, 0}));
}

TEST_F(ParticleSystemTest, GravityDragAndTheOverLifetimeModulesShapeTheParticles) {
    ParticleSystem& ps = MakeSystem({}, false);
    // With a life of 2 s, 60 frames reach exactly half of it. Size is then 2 x 0.5 = 1, alpha 0.5,
    // and one second of gravity gives a fall speed of 9.81.
    ps.main.startLifetime = {2.0f, 2.0f};
    ps.main.gravityModifier = 1.0f;
    ps.main.startSize = {2.0f, 2.0f};
    ps.main.startColor = MinMaxColor::Single({1, 0.5f, 0, 1});
    ps.shape.enabled = false;
    ps.colorOverLifetime.enabled = true;  // alpha 1 -> 0
    ps.sizeOverLifetime.enabled = true;
    // The curve is a factor on the start size, read at the particle's age as a fraction of its
    // life.
    ps.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    Activate(ps);
    ps.Emit(1);
    HeadlessLoop::RunFrames(scene, 60);  // half the life
    const ParticleSystem::Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    const ParticleInstance drawn = ps.BuildInstances()[0];
    EXPECT_NEAR(drawn.size, 1.0f, 1e-3f);
    EXPECT_NEAR(drawn.color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(drawn.color.g, 0.5f) << "white gradient keys keep the start colour";

    ParticleSystem& limited = MakeSystem({}, false);
    limited.main.startSpeed = {10.0f, 10.0f};
    limited.velocityOverLifetime.enabled = true;
    limited.velocityOverLifetime.limit = 2.0f;
    // Full damping removes all the speed above the limit in one step, so a single frame takes the
    // particles from 10 to 2.
    limited.velocityOverLifetime.dampen = 1.0f;
    Activate(limited);
    limited.Emit(3);
    Step();
    for (const auto& q : limited.Particles()) EXPECT_NEAR(glm::length(q.velocity), 2.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem& scaled = MakeSystem();
    ParticleSystem& unscaled = MakeSystem();
    unscaled.main.useUnscaledTime = true;
    for (ParticleSystem* ps : {&scaled, &unscaled}) {
        ps->emission.rateOverTime = 60.0f;
        Activate(*ps);
    }
    Time::SetTimeScale(0.0f);
    // Frames still run at time scale 0, but scaled time stands still. The unscaled system sees
    // half a second and emits about 30.
    HeadlessLoop::RunFrames(scene, 30);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_NEAR(unscaled.ParticleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, DeactivatingStopsAndClearsReactivatingPlaysAgain) {
    ParticleSystem& ps = MakeSystem();
    ps.emission.rateOverTime = 60.0f;
    Activate(ps);
    HeadlessLoop::RunFrames(scene, 10);
    ps.GetGameObject().SetActive(false);
    // Checked without a Step in between: deactivation takes effect at once.
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    ps.GetGameObject().SetActive(true);
    // Playback resumes because MakeSystem leaves playOnAwake on by default, and it applies at each
    // activation, not just the first.
    EXPECT_TRUE(ps.IsPlaying());
}

}  // namespace
