// The game's one scene, headless: building and starting it (composition root, first level, main
// menu), one simulated frame in the main menu and during a run, and a whole level rebuild.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameEvents.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "game/core/GameScene.h"
#include "game/core/MainStateMachine.h"
#include "game/presentation/MainCamera.h"

namespace {

using State = Zorbit::MainStateMachine::State;

struct Game {
    Game() {
        Engine::Time::Reset();
        Engine::FrameEvents::Clear();
        Engine::TweenManager::Reset();
        input = std::make_unique<Engine::InputSystem>();
        input->SetSource(&pointer);
        input->SetScreenSize({720, 1280});
        scene = std::make_unique<Engine::Scene>();
        game = std::make_unique<Zorbit::GameScene>(
            *scene, store, *input, audio,
            Zorbit::LoadGameContent(Zorbit::ContentFiles(Zorbit::FindContentRoot())));
        game->Container().Resolve<Zorbit::MainCamera>()._overviewLevel = false;
        game->Start();
    }
    ~Game() {
        game.reset();
        scene.reset();
        input.reset();
    }
    void StartRun() {
        pointer.Tap({360.0f, 420.0f});
        Engine::HeadlessLoop::RunUntil(
            *scene, [this] { return game->Flow().CurrentState() == State::Game; }, 60);
    }

    Engine::MemoryKeyValueStore store;
    Engine::ScriptedPointer pointer;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::AudioSystem audio{Engine::AudioOutput::Silent};
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Zorbit::GameScene> game;
};

void BM_GameSceneStart(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        benchmark::DoNotOptimize(game.game->Flow().CurrentState());
    }
}
BENCHMARK(BM_GameSceneStart)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Game game;
    for (auto _ : state) Engine::HeadlessLoop::Step(*game.scene);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_RunFrame(benchmark::State& state) {
    Game game;
    game.StartRun();
    for (auto _ : state) {
        Engine::HeadlessLoop::Step(*game.scene);
        // A long run never reaches the end: keep the runner on the track.
        if (game.game->Flow().CurrentState() != State::Game) state.SkipWithError("run ended");
    }
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_LevelRebuild(benchmark::State& state) {
    Game game;
    auto& flow = game.game->Flow();
    for (auto _ : state) {
        flow.__DebugRestartLevel();
        Engine::HeadlessLoop::Step(*game.scene);  // the old instance goes at the end of the frame
    }
}
BENCHMARK(BM_LevelRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
