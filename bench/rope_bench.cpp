// The runner's hose: one simulation step of a 30-point rope; a frame of the hose that is not
// drawn (pinned points follow the gun, one step, the line); and a drawn frame, which adds the
// path and the tube mesh its renderer asks for. Each also counts the heap allocations of a step
// ("allocs/step", "allocs/frame"), which must stay 0.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/render/LineRenderer.h"
#include "game/shooting/BaseRope.h"
#include "game/shooting/RopeSimulator.h"
#include "game/shooting/RopeTubeRenderer.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation of the program passes here, so a step's count is exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

constexpr int kPoints = 30;

void RopeStep(benchmark::State& state) {
    Engine::Time::Reset();
    Engine::Time::Advance(1.0 / 60.0);
    Zorbit::RopeSimulator rope;
    std::vector<Zorbit::RopeSimulator::Point> points;
    for (int i = 0; i < kPoints; ++i) {
        points.emplace_back(glm::vec3(0.0f, 1.0f, -0.25f * static_cast<float>(i)), i == 0);
    }
    rope.SetPoints(std::move(points));
    float x = 0.0f;
    long steps = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        x = x > 2.0f ? -2.0f : x + 0.05f;
        rope.Move({x - rope.FirstPoint().Position.x, 0.0f, 0.1f});
        rope.Simulate();
        benchmark::DoNotOptimize(rope.LastPoint().Position);
        ++steps;
    }
    state.counters["allocs/step"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(steps);
}
BENCHMARK(RopeStep);

// A frame of the hose, and with `drawn` the tube its renderer then asks for (as the scene
// renderer does when it culls).
void HoseFrames(benchmark::State& state, bool drawn) {
    Engine::Time::Reset();
    Engine::Scene scene;
    Engine::Transform& gun = scene.CreateGameObject("Gun").GetTransform();
    gun.SetPosition({0.0f, 1.0f, 0.0f});
    Engine::GameObject& hose = scene.CreateGameObject("Hose");
    hose.SetActive(false);
    hose.AddComponent<Engine::LineRenderer>();
    auto& tube = hose.AddComponent<Zorbit::RopeTubeRenderer>();
    auto& rope = hose.AddComponent<Zorbit::BaseRope>();
    rope._target = &gun;
    rope._pointCount = kPoints;
    rope._tubeRenderer = &tube;
    rope._tubeGenerator.sides = 8;
    rope._tubeGenerator.rings = 60;
    hose.SetActive(true);
    for (int i = 0; i < 3; ++i) {
        Engine::HeadlessLoop::Step(scene);
        benchmark::DoNotOptimize(tube.WorldBounds());
    }
    float z = 0.0f;
    long frames = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        z += 0.1f;
        gun.SetPosition({0.8f * std::sin(z), 1.0f, z});
        Engine::HeadlessLoop::Step(scene);
        if (drawn) benchmark::DoNotOptimize(tube.WorldBounds());
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}

void HoseFrame(benchmark::State& state) {
    HoseFrames(state, false);
}
BENCHMARK(HoseFrame);

void HoseFrameDrawn(benchmark::State& state) {
    HoseFrames(state, true);
}
BENCHMARK(HoseFrameDrawn);

}  // namespace
