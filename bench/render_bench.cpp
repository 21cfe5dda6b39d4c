// Render benchmarks: the look-book frame on Mesa (offscreen EGL, no display) at
// 540 x 960, the renderer's own CPU time, and the headless costs of building the
// scene's submissions. Figures only; nothing here passes or fails.
#include <benchmark/benchmark.h>

#include "bench/BenchWindow.h"
#include "engine/render/LookBookScene.h"
#include "engine/render/MipChain.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"

namespace {

void LookBookFrame(benchmark::State& state, bool gles) {
    Bench::BenchWindow gl;
    if (!gl.Open(state, gles)) return;
    Engine::Window* window = gl.window.get();
    Engine::GlRenderer* renderer = gl.renderer.get();
    Engine::LookBookScene scene;
    Engine::PixelImage image;
    int frame = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        scene.Render(*renderer, window->DrawableSize(), frame++);
        cpu += renderer->Stats().cpuMilliseconds;
        window->Present();
    }
    state.counters["draw_calls"] = renderer->Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->Stats().triangles);
    state.counters["objects"] = scene.ObjectCount();
    state.counters["renderer_cpu_ms"] = cpu / static_cast<double>(frame);
}

void BM_LookBookFrameGl(benchmark::State& state) {
    LookBookFrame(state, false);
}
void BM_LookBookFrameGles(benchmark::State& state) {
    LookBookFrame(state, true);
}
BENCHMARK(BM_LookBookFrameGl)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LookBookFrameGles)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LookBookSubmitHeadless(benchmark::State& state) {
    Engine::NullRenderer renderer;
    Engine::LookBookScene scene;
    int frame = 0;
    for (auto _ : state) scene.Render(renderer, {540, 960}, frame++);
}
BENCHMARK(BM_LookBookSubmitHeadless)->Unit(benchmark::kMicrosecond);

void BM_TubeMesh(benchmark::State& state) {
    std::vector<glm::vec3> points;
    std::vector<float> radii;
    for (int i = 0; i < 64; ++i) {
        points.emplace_back(std::sin(static_cast<float>(i) * 0.2f), 0.0f,
                            static_cast<float>(i) * 0.25f);
        radii.push_back(0.1f + 0.05f * std::cos(static_cast<float>(i)));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Primitives::Tube(points, radii, 12, true));
}
BENCHMARK(BM_TubeMesh)->Unit(benchmark::kMicrosecond);

// A font-sized atlas (1024 x 1024): a ramp with clear texels, as glyphs and icons have.
std::vector<std::uint8_t> AtlasPixels() {
    constexpr int kSide = 1024;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kSide * kSide) * 4);
    for (std::size_t i = 0; i < px.size(); ++i) {
        px[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    }
    return px;
}

// The mip chain the start-up workers make beside the font and the sprite atlas.
void BM_MipChainOfAnAtlas(benchmark::State& state) {
    const std::vector<std::uint8_t> px = AtlasPixels();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::BuildMipChain(1024, 1024, px));
}
BENCHMARK(BM_MipChainOfAnAtlas)->Unit(benchmark::kMillisecond);

// A new mipmapped atlas drawn once: the upload of every level (chain made beforehand, as the
// start-up does) and one small quad that samples it, read back so the GL work is finished.
void BM_FirstDrawOfAMipmappedAtlasGl(benchmark::State& state) {
    Bench::BenchWindow gl;
    if (!gl.Open(state)) return;
    Engine::CameraData camera;
    camera.clear = Engine::ClearMode::SolidColor;
    Engine::PixelImage image;
    const std::vector<std::uint8_t> px = AtlasPixels();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Texture atlas(1024, 1024, px);
        atlas.BuildMips();
        state.ResumeTiming();
        Engine::UiQuad quad;
        quad.min = {10.0f, 10.0f};
        quad.max = {138.0f, 138.0f};
        quad.texture = &atlas;
        gl.renderer->BeginFrame(camera, Engine::SceneLighting{});
        gl.renderer->SubmitUI(std::span(&quad, 1));
        gl.renderer->EndFrame();
        gl.renderer->ReadPixels(image);
    }
}
BENCHMARK(BM_FirstDrawOfAMipmappedAtlasGl)->Unit(benchmark::kMillisecond);

}  // namespace
