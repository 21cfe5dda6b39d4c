// Cost of the physics queries at the game's scale: a track of 300 colliders (boxes, spheres and
// capsules, some triggers, a few layers) and the 15 linecasts a frame's shooting and ground
// checks make. Figures only; nothing here passes or fails.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/FrameEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerBody.h"

namespace {

using namespace Engine;

// Lays `count` colliders 0.5 apart along z, so 300 of them reach from z = 0 to 149.5, with x,
// height and yaw drawn at random. The fixed seed gives every run and every benchmark here the same
// track, which keeps their figures comparable. Shape, layer and trigger flag cycle by 3, 4 and 5,
// which share no factor, so each of the 60 combinations turns up five times in 300.
void BuildTrack(Scene& scene, int count) {
    Random random(7);
    for (int i = 0; i < count; ++i) {
        GameObject& go = scene.CreateGameObject("collider");
        go.GetTransform().SetPosition(
            {random.NextRange(-4.0f, 4.0f), random.NextRange(0.0f, 2.0f), i * 0.5f});
        go.GetTransform().SetEulerAngles({0.0f, random.NextRange(0.0f, 360.0f), 0.0f});
        go.SetLayer(i % 4);
        Collider* c = nullptr;
        switch (i % 3) {
            case 0: c = &go.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.8f)); break;
            case 1: c = &go.AddComponent<SphereCollider>(0.4f); break;
            default: c = &go.AddComponent<CapsuleCollider>(0.3f, 1.2f, 1); break;
        }
        c->SetIsTrigger(i % 5 == 0);
    }
}

void BM_FifteenLinecastsAgainst300Colliders(benchmark::State& state) {
    FrameEvents::Clear();
    Scene scene;
    BuildTrack(scene, 300);
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            // x goes from -3.5 to 3.5, inside the -4 to 4 spread of the collider centres, and the
            // line ends at z = 150, just past the last centre.
            const float x = -3.5f + 0.5f * i;
            // The last argument is true for the 8 even lines and false for the 7 odd ones, so both
            // settings are timed.
            const auto hit = Physics::Linecast({x, 1.0f, 0.0f}, {x, 1.0f, 150.0f},
                                               Physics::kAllLayers, i % 2 == 0);
            hits += hit ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    // `hits` adds up over all iterations; kAvgIterations divides it back to hits per round, at
    // most 15.
    state.counters["hits/iter"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FifteenLinecastsAgainst300Colliders);

void BM_FifteenLinecastsAllHits(benchmark::State& state) {
    FrameEvents::Clear();
    Scene scene;
    BuildTrack(scene, 300);
    // Kept outside the timed loop so its storage can be reused from call to call.
    std::vector<RaycastHit> buffer;
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < 15; ++i) {
            const float x = -3.5f + 0.5f * i;
            total += Physics::LinecastAll({x, 1.0f, 0.0f}, {x, 1.0f, 150.0f}, buffer);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FifteenLinecastsAllHits);

// A frame's trigger step: one runner and ten projectiles among the 300 colliders.
void BM_TriggerStepWithElevenBodies(benchmark::State& state) {
    FrameEvents::Clear();
    Scene scene;
    BuildTrack(scene, 300);
    std::vector<GameObject*> movers;
    for (int i = 0; i < 11; ++i) {
        GameObject& go = scene.CreateGameObject("body");
        // Body 0 is the runner, larger, solid and unswept; the other ten are small swept triggers.
        go.AddComponent<TriggerBody>().SetSweep(i > 0);
        go.AddComponent<SphereCollider>(i == 0 ? 0.5f : 0.1f).SetIsTrigger(i > 0);
        movers.push_back(&go);
    }
    float z = 0.0f;
    for (auto _ : state) {
        // Restarts once past 140, because the foremost body runs 10 ahead and would otherwise
        // leave the track behind.
        z = z > 140.0f ? 0.0f : z + 0.3f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i]->GetTransform().SetPosition({-3.0f + 0.6f * i, 1.0f, z + i});
        }
        HeadlessLoop::Step(scene);
    }
}
BENCHMARK(BM_TriggerStepWithElevenBodies);

}  // namespace
