// Scene render benchmarks (headless): the CPU cost of SceneRenderer walking a scene of
// 300 mesh renderers and 5 particle systems of 200 particles into the NullRenderer, the
// same with most objects culled, and the particle simulation step. Figures only.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneRenderer.h"

namespace {

using namespace Engine;

ParticleSystem& AddParticles(Scene& scene, const glm::vec3& at, std::uint32_t seed) {
    GameObject& go = scene.CreateGameObject("Particles");
    go.GetTransform().SetPosition(at);
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.startLifetime = {1e9f, 1e9f};  // stays at 200 while measured
    ps.main.startSpeed = {0.5f, 2.0f};
    ps.main.startSize = {0.1f, 0.3f};
    ps.main.gravityModifier = 0.1f;
    ps.main.maxParticles = 200;
    ps.main.autoRandomSeed = false;
    ps.main.randomSeed = seed;
    ps.emission.rateOverTime = 0.0f;
    ps.colorOverLifetime.enabled = true;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.2f);
    go.SetActive(true);
    ps.Emit(200);
    return ps;
}

struct BenchScene {
    explicit BenchScene(float spread) {
        Time::Reset();
        FrameEvents::Clear();
        Camera::SetScreenSize({540, 960});
        GameObject& cam = scene.CreateGameObject("Camera");
        cam.GetTransform().SetPosition({0, 4, -6});
        cam.GetTransform().SetEulerAngles({17, 0, 0});
        camera = &cam.AddComponent<Camera>();
        camera->SetMain(true);
        scene.CreateGameObject("Sun").AddComponent<Light>();
        auto coin = std::make_shared<const Mesh>(Primitives::Cylinder(0.3f, 0.08f, 20));
        auto post = std::make_shared<const Mesh>(Primitives::Box({0.3f, 1.2f, 0.3f}));
        auto gold = std::make_shared<Material>("lit");
        auto white = std::make_shared<Material>("lit");
        for (int i = 0; i < 300; ++i) {
            GameObject& go = scene.CreateGameObject("Object");
            const float x = (static_cast<float>(i % 3) - 1.0f) * 1.2f * spread;
            go.GetTransform().SetPosition({x, 0.7f, 2.0f + static_cast<float>(i / 3) * 0.8f});
            go.AddComponent<MeshRenderer>(i % 4 == 0 ? post : coin, i % 4 == 0 ? white : gold);
            if (i % 10 == 0) go.AddComponent<BlobShadow>();
        }
        for (int i = 0; i < 5; ++i) {
            systems.push_back(&AddParticles(scene, {static_cast<float>(i) - 2.0f, 1, 6},
                                            static_cast<std::uint32_t>(i)));
        }
    }
    Scene scene;
    Camera* camera = nullptr;
    std::vector<ParticleSystem*> systems;
};

void SceneRender(benchmark::State& state, float spread) {
    BenchScene b(spread);
    NullRenderer renderer;
    renderer.SetViewportSize({540, 960});
    SceneRenderer sceneRenderer;
    for (auto _ : state) {
        sceneRenderer.Render(b.scene, renderer);
        benchmark::DoNotOptimize(renderer.Stats().submittedMeshes);
    }
    state.counters["submitted"] = sceneRenderer.LastFrame().submitted;
    state.counters["culled"] = sceneRenderer.LastFrame().culled;
    state.counters["particles"] = sceneRenderer.LastFrame().particles;
}
// Most objects in view (the far ones fade into the distance but stay in the frustum).
BENCHMARK_CAPTURE(SceneRender, MostlyVisible, 1.0f)->Unit(benchmark::kMicrosecond);
// The same objects spread sideways so that two rows out of three fall outside the view.
BENCHMARK_CAPTURE(SceneRender, MostlyCulled, 40.0f)->Unit(benchmark::kMicrosecond);

// One simulation step of five systems of 200 particles each.
void ParticleSimulation(benchmark::State& state) {
    BenchScene b(1.0f);
    for (auto _ : state) {
        for (ParticleSystem* ps : b.systems) ps->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(b.systems[0]->Particles().data());
    }
    state.counters["particles"] = 1000;
}
BENCHMARK(ParticleSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
