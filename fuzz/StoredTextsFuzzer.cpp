// fuzz_stored_texts: the JSON texts the game reads back from its key-value store, as a damaged
// or hand-edited save hands them over. The input is stored under each of the three text keys
// ("REWARDEDHEADS", "REWARDHEADSPRICES", "HEADSUPGRADES") of a real SQLite store, the store is
// opened again as at the next start, and the game's storage loads it. Then the repositories
// that own those texts read them and do what the shop and the heads do with them: look up
// every stored head, pay an advert towards a head (one less to go, or the head earned), buy an
// evolution for a head below its last stage, and earn a reward head. Beyond the sanitizers:
// - the store hands every text back byte for byte;
// - whatever a repository wrote reads back the same in a fresh repository (the next start);
// - the values read are the ones used: a stored price or stage is what the lookups answer.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/meta/EvolveHeadsRepository.h"
#include "game/meta/RewardHeadRepository.h"
#include "game/meta/RewardHeadsPricesRepository.h"
#include "game/storage/GameStorage.h"

namespace {

constexpr const char* kTextKeys[] = {"REWARDEDHEADS", "REWARDHEADSPRICES", "HEADSUPGRADES"};
// The shop's last evolution stage (stages 0, 1, 2).
constexpr int kLastEvolveStage = 2;
// A head id no stored text of the seeds names.
constexpr int kNewHead = 424242;

void PlayRewardHeads(Zorbit::GameStorage& storage) {
    Zorbit::RewardHeadRepository repository(storage);
    const std::vector<int> ids = repository.IDsContainer().Ids;
    for (int id : ids) ZORBIT_FUZZ_CHECK(repository.Contain(id), "a stored head is held");
    const std::string before = storage.RewardedHeads.Value();
    if (!ids.empty()) {
        repository.AddIfNotExist(ids.front());
        ZORBIT_FUZZ_CHECK(storage.RewardedHeads.Value() == before,
                          "earning a head already held writes nothing");
    }
    repository.AddIfNotExist(kNewHead);
    ZORBIT_FUZZ_CHECK(repository.Contain(kNewHead), "an earned head is held");
    const Zorbit::RewardHeadRepository next(storage);
    ZORBIT_FUZZ_CHECK(next.IDsContainer().Ids == repository.IDsContainer().Ids,
                      "the earned heads read back at the next start");
}

void PlayPrices(Zorbit::GameStorage& storage) {
    Zorbit::RewardHeadsPricesRepository repository(storage);
    const auto prices = repository.PricesContainer().D;
    for (const auto& [id, stored] : prices) {
        int price = 0;
        ZORBIT_FUZZ_CHECK(repository.TryGetPrice(id, price) && price == stored,
                          "a stored price is the price");
    }
    int unused = 0;
    if (prices.count(kNewHead) == 0) {
        ZORBIT_FUZZ_CHECK(!repository.TryGetPrice(kNewHead, unused), "no price stored, none read");
    }
    // One advert watched towards each stored head, as the shop's purchase does.
    for (const auto& [id, left] : prices) {
        if (left >= 2) {
            repository.SetPriceFor(id, left - 1);
        } else {
            repository.RemovePriceFor(id);
        }
    }
    repository.SetPriceFor(kNewHead, 3);
    Zorbit::RewardHeadsPricesRepository next(storage);
    ZORBIT_FUZZ_CHECK(next.PricesContainer().D == repository.PricesContainer().D,
                      "the prices read back at the next start");
}

void PlayEvolutions(Zorbit::GameStorage& storage) {
    Zorbit::EvolveHeadsRepository repository(storage);
    const auto stages = repository.Evolves().D;
    for (const auto& [id, stage] : stages) {
        ZORBIT_FUZZ_CHECK(repository.GetEvolve(id) == stage, "a stored stage is the stage");
        // The shop evolves a head only below its last stage.
        if (repository.GetEvolve(id) < kLastEvolveStage) {
            repository.UpgradeEvolveFor(id);
            ZORBIT_FUZZ_CHECK(repository.GetEvolve(id) == stage + 1, "an evolution adds one");
        }
    }
    if (repository.GetEvolve(kNewHead) < kLastEvolveStage) repository.UpgradeEvolveFor(kNewHead);
    const Zorbit::EvolveHeadsRepository next(storage);
    ZORBIT_FUZZ_CHECK(next.Evolves().D == repository.Evolves().D,
                      "the evolutions read back at the next start");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ZorbitFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = ZorbitFuzz::ScratchFolder() / "progress.db";
    {
        const auto store = Engine::SqliteKeyValueStore::Open(file);
        store->DeleteAll();
        for (const char* key : kTextKeys) store->SetString(key, text);
    }
    const auto store = Engine::SqliteKeyValueStore::Open(file);
    ZORBIT_FUZZ_CHECK(store->IsPersistent(), "the save opens again");
    for (const char* key : kTextKeys) {
        ZORBIT_FUZZ_CHECK(store->GetString(key) == text,
                          "the store hands the text back as written");
    }
    Engine::Scene scene;
    auto& storage = scene.CreateGameObject("GameStorage").AddComponent<Zorbit::GameStorage>();
    storage.SetStore(*store);
    storage.Load();
    ZORBIT_FUZZ_CHECK(storage.RewardedHeads.Value() == text, "the storage loads the stored text");
    PlayRewardHeads(storage);
    PlayPrices(storage);
    PlayEvolutions(storage);
    return 0;
}
