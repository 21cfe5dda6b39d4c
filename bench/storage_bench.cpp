// The key-value store on disk: 30 stored writes within one frame (the busiest frame of the game
// writes money, progress and its three JSON lists several times over) on the SQLite store, each
// write committed at once, on a fresh file in the temp folder. Figures only.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own in the temp folder, removed with everything in it at the end.
struct TempFolder {
    TempFolder() {
        path = fs::temp_directory_path() / ("zorbit-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_ThirtyStoredWrites(benchmark::State& state) {
    TempFolder folder;
    auto store = Engine::SqliteKeyValueStore::Open(folder.path / "progress.db");
    if (!store->IsPersistent()) {
        state.SkipWithError("the store fell back to memory");
        return;
    }
    // A stored list as the game keeps them: a JSON text of a few hundred bytes.
    std::string list = "{\"keyData\":[";
    for (int i = 0; i < 40; ++i) list += (i ? "," : "") + std::to_string(1000 + i);
    list += "],\"valueData\":[";
    for (int i = 0; i < 40; ++i) list += (i ? "," : "") + std::to_string(i % 4);
    list += "]}";
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            store->SetInt("MONEY", frame * 10 + i);
            store->SetFloat("SOUNDLEVEL", static_cast<float>(i) / 10.0f);
            store->SetString("HEADSUPGRADES", list);
        }
        ++frame;
    }
    state.counters["writes"] = 30;
    state.counters["per_write_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 30.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    store->Checkpoint();
}
BENCHMARK(BM_ThirtyStoredWrites)->Unit(benchmark::kMillisecond);

}  // namespace
