// The heaviest track moment (GameBench.h) drawn for real on Mesa at 540 x 960, without a display
// (the offscreen video driver unless another is set): the whole frame as a player waits for it
// (simulation, the game view's scene and screens, the swap), the drawing part alone, and the
// renderer's draw calls. Each iteration builds the moment afresh (untimed) and times a second
// of it; the last frame is read back, so the window waits for every frame's rasterisation
// rather than ending with work still queued (ZORBIT_BENCH_SHOT=PATH writes it as PNG). Figures
// only.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "bench/GameBench.h"
#include "engine/render/PixelImage.h"
#include "game/core/GameView.h"

namespace {

void BM_HeaviestTrackRenderedFrame(benchmark::State& state) {
    Bench::BenchWindow gl;
    if (!gl.Open(state)) return;
    Engine::Window* window = gl.window.get();
    Engine::GlRenderer* renderer = gl.renderer.get();
    Bench::FrameWindow all;
    double drawSeconds = 0.0;
    int drawCalls = 0, triangles = 0, onScreen = 0;
    for (auto _ : state) {
        Bench::Game game(Bench::kTrackLevel, window->DrawableSize());
        Zorbit::GameView view("");
        if (!Bench::HeaviestTrackMoment(game)) {
            state.SkipWithError("the track moment could not be set up");
            break;
        }
        onScreen = game.HeadsOnScreen();
        view.Render(*game.scene, *renderer);  // first draws upload meshes and textures
        window->Present();
        using Clock = std::chrono::steady_clock;
        Bench::FrameWindow window60 = Bench::TimeFrames(
            60,
            [&] {
                Engine::HeadlessLoop::Step(*game.scene);
                const Clock::time_point drawn = Clock::now();
                view.Render(*game.scene, *renderer);
                window->Present();
                drawSeconds += std::chrono::duration<double>(Clock::now() - drawn).count();
                drawCalls = std::max(drawCalls, renderer->Stats().drawCalls);
                triangles = std::max(triangles, static_cast<int>(renderer->Stats().triangles));
            },
            [&] { return game.Current() == Bench::State::Game; });
        const Clock::time_point readStart = Clock::now();
        Engine::PixelImage image;
        renderer->ReadPixels(image);
        window60.seconds += std::chrono::duration<double>(Clock::now() - readStart).count();
        // To look at what was measured: ZORBIT_BENCH_SHOT=/tmp/heaviest.png.
        if (const char* shot = std::getenv("ZORBIT_BENCH_SHOT")) image.WritePng(shot);
        all.Add(window60);
        state.SetIterationTime(window60.MeanSeconds());
    }
    state.counters["frames"] = all.frames;
    state.counters["worst_ms"] = all.worstSeconds * 1e3;
    state.counters["draw_ms"] = all.frames > 0 ? drawSeconds / all.frames * 1e3 : 0.0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["triangles"] = triangles;
    state.counters["heads_on_screen"] = onScreen;
}
BENCHMARK(BM_HeaviestTrackRenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
