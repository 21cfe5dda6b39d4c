/*
 * Checks that a LazyParticleSystem builds its effect from _template on the first Play or Stop,
 * reuses that instance, and builds another only after the first was destroyed. The instance
 * appears as a child of the owner object in the fixture's scene. A missing template, or one
 * without particles, must throw std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/presentation/LazyParticleSystem.h"
#include "tests/engine/core/Journal.h"

namespace {

using Zorbit::LazyParticleSystem;

class LazyParticleSystemTest : public ::testing::Test {
protected:
    LazyParticleSystemTest() { EngineTest::ResetEngineGlobals(); }
    ~LazyParticleSystemTest() override { EngineTest::ResetEngineGlobals(); }

    // Direct children only: an instance counts as one although Layer hangs below its root.
    int Children() const { return lazy.GetTransform().ChildCount(); }

    // The particle system sits below the template's root, as effects with layers have it.
    const Engine::Template effect{"Splash", [](Engine::GameObject& root) {
                                      // playOnAwake is off so that only Play can start the effect;
                                      // the last check on a fresh instance made by Stop relies on
                                      // it.
                                      root.GetScene()
                                          .CreateGameObject("Layer", &root.GetTransform())
                                          .AddComponent<Engine::ParticleSystem>()
                                          .main.playOnAwake = false;
                                  }};
    // Declared after effect and before lazy, because lazy refers to a component inside this scene.
    Engine::Scene scene;
    LazyParticleSystem& lazy = scene.CreateGameObject("Owner").AddComponent<LazyParticleSystem>();
};

TEST_F(LazyParticleSystemTest, TheEffectIsMadeOnFirstUseOnceAndAgainOnlyWhenItWasDestroyed) {
    lazy._template = &effect;
    EXPECT_EQ(Children(), 0) << "nothing is made before it is used";

    lazy.Play();
    ASSERT_EQ(Children(), 1);
    Engine::ParticleSystem& vfx = lazy.VFX();
    EXPECT_TRUE(vfx.IsPlaying());
    EXPECT_TRUE(vfx.GetTransform().IsChildOf(lazy.GetTransform()));
    lazy.Stop();
    EXPECT_FALSE(vfx.IsEmitting());
    lazy.Play();
    EXPECT_EQ(Children(), 1) << "later uses reuse the instance";
    EXPECT_EQ(&lazy.VFX(), &vfx);

    // After the next frame vfx no longer refers to a live object, so the instance is fetched anew
    // through VFX().
    Engine::Destroy(lazy.GetTransform().GetChild(0).GetGameObject());
    scene.Frame();
    ASSERT_EQ(Children(), 0);
    lazy.Stop();  // stopping counts as a use too
    EXPECT_EQ(Children(), 1);
    EXPECT_FALSE(lazy.VFX().IsPlaying());
}

TEST_F(LazyParticleSystemTest, AMissingTemplateOrOneWithoutParticlesIsASetUpError) {
    EXPECT_THROW(lazy.Play(), std::logic_error);
    const Engine::Template empty{"Empty", [](Engine::GameObject&) {}};
    lazy._template = &empty;
    EXPECT_THROW(lazy.Stop(), std::logic_error);
}

}  // namespace
