// The game's one scene, headless: building and starting it (composition root, first level, main
// menu), one simulated frame in the main menu and during a run, a whole level rebuild, and the
// frame cost of the heaviest moments: the track with 60 heads, a full jet and sand walls in its
// way, a fight of 40 against 40 and a final track with a crowd of 40.
//
// A heavy moment changes as it plays (heads fill and join the crowd, walls wash away, fighters
// fall), so each iteration builds the moment afresh (untimed) and times a window of frames of
// it; the benchmark's time is the mean frame of that window (manual time), and the counters say
// what was on the field at the window's start and end; worst_ms is the slowest single frame of
// all windows.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

#include "bench/GameBench.h"
#include "game/levelend/FightService.h"
#include "game/levelend/FinalTrackService.h"

namespace {

using Bench::State;

void BM_GameSceneStart(benchmark::State& state) {
    Bench::MakeSounds();
    for (auto _ : state) {
        Bench::Game game;
        benchmark::DoNotOptimize(game.Current());
    }
}
BENCHMARK(BM_GameSceneStart)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Bench::MakeSounds();
    Bench::Game game;
    for (auto _ : state) Engine::HeadlessLoop::Step(*game.scene);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_RunFrame(benchmark::State& state) {
    Bench::MakeSounds();
    Bench::Game game;
    if (!game.StartRun()) state.SkipWithError("the run did not start");
    for (auto _ : state) {
        Engine::HeadlessLoop::Step(*game.scene);
        // A long run never reaches the end: keep the runner on the track.
        if (game.Current() != State::Game) state.SkipWithError("run ended");
    }
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_LevelRebuild(benchmark::State& state) {
    Bench::MakeSounds();
    Bench::Game game;
    auto& flow = game.game->Flow();
    for (auto _ : state) {
        flow.__DebugRestartLevel();
        Engine::HeadlessLoop::Step(*game.scene);  // the old instance goes at the end of the frame
    }
}
BENCHMARK(BM_LevelRebuild)->Unit(benchmark::kMillisecond);

// One heavy moment: built by `setup` on a fresh game of stored level `level` (an error text
// when it cannot be), played for `frames` frames while the flow stays in `playing`; `field`
// says what is on the field, read at the window's start (counter names as given) and end
// (with "_end").
struct Moment {
    int level = 0;
    State playing = State::Game;
    int frames = 60;
    std::function<std::string(Bench::Game&)> setup;
    std::function<std::map<std::string, double>(Bench::Game&)> field;
};

void PlayMoment(benchmark::State& state, const Moment& moment) {
    Bench::MakeSounds();
    Bench::FrameWindow all;
    std::map<std::string, double> atStart, atEnd;
    for (auto _ : state) {
        Bench::Game game(moment.level);
        if (const std::string error = moment.setup(game); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        atStart = moment.field(game);
        const Bench::FrameWindow window = Bench::TimeFrames(
            moment.frames, [&] { Engine::HeadlessLoop::Step(*game.scene); },
            [&] { return game.Current() == moment.playing; });
        atEnd = moment.field(game);
        all.Add(window);
        state.SetIterationTime(window.MeanSeconds());
    }
    state.counters["frames"] = all.frames;
    state.counters["worst_ms"] = all.worstSeconds * 1e3;
    for (const auto& [name, value] : atStart) state.counters[name] = value;
    for (const auto& [name, value] : atEnd) state.counters[name + "_end"] = value;
}

// The last level's track: 60 heads on screen, both upgrades and every boost at full, two sand
// walls being washed; one second of the run.
void BM_HeaviestTrackFrame(benchmark::State& state) {
    Moment moment;
    moment.level = Bench::kTrackLevel;
    moment.setup = [](Bench::Game& game) {
        return Bench::HeaviestTrackMoment(game) ? "" : "the track moment could not be set up";
    };
    moment.field = [](Bench::Game& game) {
        return std::map<std::string, double>{{"heads_on_screen", game.HeadsOnScreen()}};
    };
    PlayMoment(state, moment);
}
BENCHMARK(BM_HeaviestTrackFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A fight of 40 crowd heads against 40 enemies on the arena of a fight level: its first two
// seconds.
void BM_Fight40v40Frame(benchmark::State& state) {
    Moment moment;
    moment.level = Bench::kFightLevel;
    moment.playing = State::Fight;
    moment.frames = 120;
    moment.setup = [](Bench::Game& game) -> std::string {
        if (!game.Get<Zorbit::LevelendService>().IsFightLevelend()) {
            return "the fight level no longer ends in a fight";
        }
        game.FillArena(40);
        return Bench::CrowdAtLevelEnd(game, 40, State::Fight) ? "" : "the fight did not start";
    };
    moment.field = [](Bench::Game& game) {
        std::map<std::string, double> sides{{"crowd", 0}, {"enemies", 0}};
        for (const Zorbit::Head* head : game.Get<Zorbit::FightService>().Fighters()) {
            ++sides[head->IsPlayerHead() ? "crowd" : "enemies"];
        }
        return sides;
    };
    PlayMoment(state, moment);
}
BENCHMARK(BM_Fight40v40Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The final track of a level with a crowd of 40 marching over its obstacles: two seconds.
void BM_FinalTrack40Frame(benchmark::State& state) {
    Moment moment;
    moment.level = Bench::kTrackLevel;
    moment.playing = State::FinalTrack;
    moment.frames = 120;
    moment.setup = [](Bench::Game& game) -> std::string {
        if (game.Get<Zorbit::LevelendService>().IsFightLevelend()) {
            return "the track level no longer ends on a final track";
        }
        return Bench::CrowdAtLevelEnd(game, 40, State::FinalTrack)
                   ? ""
                   : "the final track did not start";
    };
    moment.field = [](Bench::Game& game) {
        const auto marching = game.Get<Zorbit::FinalTrackService>().FinalHeads().size();
        return std::map<std::string, double>{{"crowd", static_cast<double>(marching)}};
    };
    PlayMoment(state, moment);
}
BENCHMARK(BM_FinalTrack40Frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
