// The game's scenes drawn for real on Mesa at 540 x 960, without a display (the offscreen video
// driver unless another is set): the heaviest track moment (GameBench.h), a fight of 40 against
// 40, the final track with a crowd of 40, the main menu, the result screen and the shop. Each
// reports the whole frame as a player waits for it (simulation, the game view's scene and
// screens, the swap), the drawing part alone, and the renderer's draw calls by kind (the frame
// with the most calls). Each iteration builds the moment afresh (untimed) and times a second of
// it; the last frame is read back, so the window waits for every frame's rasterisation rather
// than ending with work still queued. ZORBIT_BENCH_SHOT=PATH.png writes the heaviest track's
// last frame there and the other scenes' next to it (PATH-fight.png, ...). Figures only.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "bench/GameBench.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameView.h"
#include "game/core/MainCanvas.h"
#include "game/levelend/LevelendService.h"
#include "game/ui/ShopButtonUI.h"

namespace {

using Bench::State;

// One scene: `setup` brings a fresh game of stored level `level` to it (an error text when it
// cannot), then frames are drawn while the flow stays in `playing`.
struct RenderedMoment {
    const char* name = "";
    int level = 0;
    State playing = State::Game;
    std::function<std::string(Bench::Game&)> setup;
};

std::string ShotPath(const char* name) {
    const char* shot = std::getenv("ZORBIT_BENCH_SHOT");
    if (!shot) return {};
    std::string path = shot;
    if (std::string(name) == "track") return path;
    const std::size_t dot = path.rfind(".png");
    return dot == std::string::npos ? path + "-" + name
                                    : path.substr(0, dot) + "-" + name + path.substr(dot);
}

void DrawMoment(benchmark::State& state, const RenderedMoment& moment) {
    Bench::BenchWindow gl;
    if (!gl.Open(state)) return;
    Engine::Window* window = gl.window.get();
    Engine::GlRenderer* renderer = gl.renderer.get();
    Bench::FrameWindow all;
    double drawSeconds = 0.0;
    Engine::RenderStats most;
    int onScreen = 0;
    for (auto _ : state) {
        Bench::Game game(moment.level, window->DrawableSize());
        Zorbit::GameView view("");
        if (const std::string error = moment.setup(game); !error.empty()) {
            state.SkipWithError(error.c_str());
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
                if (renderer->Stats().drawCalls >= most.drawCalls) most = renderer->Stats();
            },
            [&] { return game.Current() == moment.playing; });
        const Clock::time_point readStart = Clock::now();
        Engine::PixelImage image;
        renderer->ReadPixels(image);
        window60.seconds += std::chrono::duration<double>(Clock::now() - readStart).count();
        if (const std::string shot = ShotPath(moment.name); !shot.empty()) image.WritePng(shot);
        all.Add(window60);
        state.SetIterationTime(window60.MeanSeconds());
    }
    state.counters["frames"] = all.frames;
    state.counters["worst_ms"] = all.worstSeconds * 1e3;
    state.counters["draw_ms"] = all.frames > 0 ? drawSeconds / all.frames * 1e3 : 0.0;
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = static_cast<double>(most.triangles);
    state.counters["heads_on_screen"] = onScreen;
    const Engine::DrawCallKinds& k = most.calls;
    state.counters["dc_opaque"] = k.opaque;
    state.counters["dc_blendshape"] = k.blendShapes;
    state.counters["dc_shadows"] = k.shadows;
    state.counters["dc_particles"] = k.particles;
    state.counters["dc_transparent"] = k.transparent;
    state.counters["dc_labels"] = k.labels;
    state.counters["dc_ui"] = k.ui;
}

// Taps the middle of a widget as a finger would and lets the tap arrive.
void TapOn(Bench::Game& game, const Engine::Component& widget) {
    const auto* rect = widget.GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    game.pointer.Tap(rect->ScreenRect().Center());
    game.Frames(10);
}

void BM_HeaviestTrackRenderedFrame(benchmark::State& state) {
    DrawMoment(state, {"track", Bench::kTrackLevel, State::Game, [](Bench::Game& game) {
                           return Bench::HeaviestTrackMoment(game)
                                      ? ""
                                      : "the track moment could not be set up";
                       }});
}

void BM_Fight40v40RenderedFrame(benchmark::State& state) {
    DrawMoment(state,
               {"fight", Bench::kFightLevel, State::Fight, [](Bench::Game& game) -> std::string {
                    if (!game.Get<Zorbit::LevelendService>().IsFightLevelend()) {
                        return "the fight level no longer ends in a fight";
                    }
                    game.FillArena(40);
                    return Bench::CrowdAtLevelEnd(game, 40, State::Fight) ? "" : "no fight started";
                }});
}

void BM_FinalTrack40RenderedFrame(benchmark::State& state) {
    DrawMoment(state, {"final", Bench::kTrackLevel, State::FinalTrack,
                       [](Bench::Game& game) -> std::string {
                           return Bench::CrowdAtLevelEnd(game, 40, State::FinalTrack)
                                      ? ""
                                      : "the final track did not start";
                       }});
}

void BM_MainMenuRenderedFrame(benchmark::State& state) {
    DrawMoment(state, {"menu", 0, State::MainMenu, [](Bench::Game& game) -> std::string {
                           game.Frames(60);
                           return game.Current() == State::MainMenu ? "" : "no main menu";
                       }});
}

// The result screen after the first level's final track, its show sequence played out.
void BM_ResultRenderedFrame(benchmark::State& state) {
    DrawMoment(state, {"result", 0, State::Result, [](Bench::Game& game) -> std::string {
                           if (!game.StartRun()) return "the run did not start";
                           game.Agent().MoveForward(1.0e6f);
                           if (!game.RunUntil(State::Result, 60 * 30)) return "no result screen";
                           game.Frames(150);
                           return "";
                       }});
}

// The shop entered from the main menu of a level that has one, its table slid in.
void BM_ShopRenderedFrame(benchmark::State& state) {
    DrawMoment(state, {"shop", 6, State::Shop, [](Bench::Game& game) -> std::string {
                           game.Frames(60);
                           auto& canvas = game.Get<Zorbit::MainCanvas>();
                           if (!canvas.ShopButton) return "no shop button";
                           TapOn(game, *canvas.ShopButton);
                           if (!game.RunUntil(State::Shop, 60)) return "the shop did not open";
                           game.Frames(90);
                           return "";
                       }});
}

BENCHMARK(BM_HeaviestTrackRenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_Fight40v40RenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK(BM_FinalTrack40RenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK(BM_MainMenuRenderedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_ResultRenderedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_ShopRenderedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
