// fuzz_tuned_lists: the remote tuning as it reaches the game. Each input is read two ways:
// - as a list-valued tuned text itself, through the level-list and level:head grammars and the
//   services that read them (fight levels, reward heads by level, shop heads by level);
// - as the remote-config file (a JSON object of key -> value) served by the publisher kit: all
//   sixteen tuned variables are read through DVR as the game reads them, and the list-valued
//   ones go through the same services.
// Beyond the sanitizers it holds the grammars to their promises: a list that parses holds
// exactly its items' numbers in the text's order and reads back the same from its printed
// form; a text that does not parse is an empty list with a reason.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/levelend/LevelendService.h"
#include "game/meta/RewardHeadProvider.h"
#include "game/meta/RewardShopHeadsProvider.h"
#include "game/storage/DVR.h"
#include "game/storage/DVRWrapper.h"
#include "game/storage/GameStorage.h"
#include "game/storage/LevelHeadMapParser.h"
#include "game/storage/LevelListParser.h"
#include "game/storage/TunedListText.h"
#include "platform/publisher/PublisherKit.h"

namespace {

using Zorbit::LevelHeadMapParser;
using Zorbit::LevelListParser;
namespace Tuned = Zorbit::TunedListText;

void CheckLevelList(std::string_view text) {
    const LevelListParser::Result parsed = LevelListParser::ParseText(text);
    if (!parsed.problem.empty()) {
        ZORBIT_FUZZ_CHECK(parsed.levels.empty(), "a list that fails holds no level");
        return;
    }
    const std::vector<std::string_view> items = Tuned::Split(text, ',');
    ZORBIT_FUZZ_CHECK(items.size() == parsed.levels.size(), "one level per non-empty item");
    std::string printed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<int> number = Tuned::ParseInt(items[i]);
        ZORBIT_FUZZ_CHECK(number && *number == parsed.levels[i], "each level is its item");
        printed += (i ? "," : "") + std::to_string(parsed.levels[i]);
    }
    const LevelListParser::Result again = LevelListParser::ParseText(printed);
    ZORBIT_FUZZ_CHECK(again.problem.empty() && again.levels == parsed.levels,
                      "a parsed list reads back from its printed form");
}

void CheckHeadMap(std::string_view text) {
    const LevelHeadMapParser::Result parsed = LevelHeadMapParser::ParseText(text);
    if (!parsed.problem.empty()) {
        ZORBIT_FUZZ_CHECK(parsed.heads.empty(), "a map that fails holds no head");
        return;
    }
    std::size_t items = 0;
    for (std::string_view item : Tuned::Split(text, ',')) {
        const std::vector<std::string_view> parts = Tuned::Split(item, ':');
        ZORBIT_FUZZ_CHECK(parts.size() >= 2, "every item of a parsed map has a head");
        const std::optional<int> level = Tuned::ParseInt(parts[0]);
        const std::optional<int> head = Tuned::ParseInt(parts[1]);
        ZORBIT_FUZZ_CHECK(level && head, "every item of a parsed map is two numbers");
        const auto found = parsed.heads.find(*level);
        ZORBIT_FUZZ_CHECK(found != parsed.heads.end() && found->second == *head,
                          "each item is in the map");
        ++items;
    }
    ZORBIT_FUZZ_CHECK(items == parsed.heads.size(), "one entry per item");
    std::string printed;
    for (const auto& [level, head] : parsed.heads) {
        printed +=
            (printed.empty() ? "" : ",") + std::to_string(level) + ":" + std::to_string(head);
    }
    const LevelHeadMapParser::Result again = LevelHeadMapParser::ParseText(printed);
    ZORBIT_FUZZ_CHECK(again.problem.empty() && again.heads == parsed.heads,
                      "a parsed map reads back from its printed form");
}

// The services that read the list-valued tuning, on the tuning DVR serves now, at a few
// stored levels (one the tuning names, when it names any).
void PlayTuning(const std::vector<int>& levels) {
    Engine::MemoryKeyValueStore store;
    Engine::Scene scene;
    auto& storage = scene.CreateGameObject("GameStorage").AddComponent<Zorbit::GameStorage>();
    storage.SetStore(store);
    storage.Load();
    Zorbit::DVRWrapper dvr;
    Zorbit::LevelendService levelend(dvr, storage);
    Zorbit::RewardHeadProvider rewardHeads(dvr, storage);
    Zorbit::RewardShopHeadsProvider shopHeads(dvr, storage);
    const std::vector<int> fightLevels = levelend.FightLevels();
    for (int level : levels) {
        storage.CurrentLevel.SetValue(level);
        const bool fight = levelend.IsFightLevelend();
        ZORBIT_FUZZ_CHECK(fight == (std::find(fightLevels.begin(), fightLevels.end(), level) !=
                                    fightLevels.end()),
                          "a level ends in a fight exactly when the list names it");
        const int head = rewardHeads.GetHeadIDForLevel(-1);
        const auto& offered = rewardHeads.RewardHeads();
        const auto found = offered.find(level);
        ZORBIT_FUZZ_CHECK(head == (found == offered.end() ? -1 : found->second),
                          "the reward head is the one tuned for the level");
    }
    const LevelHeadMapParser::Map shop = shopHeads.RewardHeads();
    for (const auto& entry : shop) {
        const int from = shopHeads.GetLevelForHead(entry.second);
        const auto named = shop.find(from);
        ZORBIT_FUZZ_CHECK(named != shop.end() && named->second == entry.second,
                          "a shop head opens at a level that names it");
    }
}

// Every tuned variable, read as the game reads it.
void ReadEveryVariable() {
    (void)Zorbit::DVR::SPEED_MAX();
    (void)Zorbit::DVR::IS_AT_FAIL();
    (void)Zorbit::DVR::IS_AFTER_FIGHT();
    (void)Zorbit::DVR::IS_BEFORE_FIGHT();
    (void)Zorbit::DVR::FIRST_IS_LEVEL();
    (void)Zorbit::DVR::INTERSTITIAL_TIMER();
    (void)Zorbit::DVR::SPEED_MIN();
    (void)Zorbit::DVR::EVOLVE_TWO_COST();
    (void)Zorbit::DVR::EVOLVE_ONE_COST();
    (void)Zorbit::DVR::RV_HEAD_THIRST();
    (void)Zorbit::DVR::STORAGE_LEVEL();
    (void)Zorbit::DVR::FAILS();
    (void)Zorbit::DVR::ALWAYS_MAX_LEVELEND();
    CheckLevelList(Zorbit::DVR::LEVELEND_FIGHT_LEVELS());
    CheckHeadMap(Zorbit::DVR::RV_LEVELS_HEADS());
    CheckHeadMap(Zorbit::DVR::RV_SHOP_HEADS());
}

std::vector<int> SomeLevels(std::string_view text) {
    std::vector<int> levels = {0, 1, 5};
    const LevelListParser::Result list = LevelListParser::ParseText(text);
    if (!list.levels.empty()) levels.push_back(list.levels.front());
    const LevelHeadMapParser::Result map = LevelHeadMapParser::ParseText(text);
    if (!map.heads.empty()) levels.push_back(map.heads.begin()->first);
    return levels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ZorbitFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckLevelList(text);
    CheckHeadMap(text);

    // The text as every list-valued variable at once.
    {
        Platform::PublisherKitOptions options;
        options.remoteDefaults = {{"S_LEVELEND_FIGHT_LEVELS", std::string(text)},
                                  {"S_RV_LEVELS_HEADS", std::string(text)},
                                  {"S_RV_SHOP_HEADS", std::string(text)}};
        Platform::PublisherKit kit(options);
        Platform::IPublisherKit* previous = Zorbit::DVR::SetKit(&kit);
        PlayTuning(SomeLevels(text));
        Zorbit::DVR::SetKit(previous);
    }

    // The text as the remote-config file.
    {
        const std::filesystem::path file = ZorbitFuzz::ScratchFolder() / "remote-config.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), std::streamsize(size));
        Platform::PublisherKitOptions options;
        options.remoteConfigPath = file;
        Platform::PublisherKit kit(options);
        Platform::IPublisherKit* previous = Zorbit::DVR::SetKit(&kit);
        ReadEveryVariable();
        PlayTuning(SomeLevels(Zorbit::DVR::LEVELEND_FIGHT_LEVELS()));
        Zorbit::DVR::SetKit(previous);
    }
    return 0;
}
