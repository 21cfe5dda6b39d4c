// level_gen: writes level files from a difficulty and a seed.
//
//   level_gen --difficulty N --seed S [--name TEXT] [--reward HEADID] [--out FILE]
//       one level (to stdout without --out);
//   level_gen --shipped LEVELSDIR
//       the generated part of the shipped list: level07.json .. level24.json, with lists.json
//       and rewards.json covering the whole list. Levels 1 to 6 are made by hand and kept.
//
// The shipped levels use their number as difficulty. Of the seeds number * 100 + k, each takes
// the first whose count of heads is near a steady curve (14 heads at level 7, about two more
// every three levels), so the list gets busier level by level and not by the luck of a draw. A
// level whose index the default tuning gives a reward head carries its placeholder.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/content/LevelGenerator.h"

namespace {

constexpr int kHandMade = 6;
constexpr int kShipped = 24;

// Reward heads by level index, as the default tuning offers them.
const std::map<int, int> kRewardHeads = {{3, 13},  {6, 11},  {9, 15}, {12, 10},
                                         {15, 16}, {18, 14}, {21, 12}};

int HeadsTarget(int number) {
    return 14 + (number - 7) * 2 / 3;
}

int CountHeads(const nlohmann::ordered_json& level) {
    int heads = 0;
    for (const auto& object : level["objects"]) {
        heads += object.value("type", std::string()) == "PlaceholderHead" ? 1 : 0;
    }
    return heads;
}

nlohmann::ordered_json ShippedLevel(int number, int rewardHeadId) {
    Zorbit::LevelRecipe recipe;
    recipe.Difficulty = number;
    recipe.Name = "Level " + std::to_string(number);
    recipe.RewardHeadId = rewardHeadId;
    for (int k = 0; k < 100; ++k) {
        recipe.Seed = static_cast<std::uint64_t>(number * 100 + k);
        nlohmann::ordered_json level = Zorbit::GenerateLevel(recipe);
        if (std::abs(CountHeads(level) - HeadsTarget(number)) <= 1) return level;
    }
    recipe.Seed = static_cast<std::uint64_t>(number * 100);
    return Zorbit::GenerateLevel(recipe);
}

std::string LevelName(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "level%02d", number);
    return text;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "level_gen: cannot write %s\n", path.string().c_str());
    return static_cast<bool>(out);
}

int WriteShipped(const std::filesystem::path& dir) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    const int handRewards[kHandMade] = {100, 125, 150, 175, 200, 250};
    for (int number = 1; number <= kShipped; ++number) {
        names.push_back(LevelName(number));
        rewards.push_back(number <= kHandMade
                              ? handRewards[number - 1]
                              : handRewards[kHandMade - 1] + 25 * (number - kHandMade));
        if (number <= kHandMade) continue;
        const auto reward = kRewardHeads.find(number - 1);
        const int rewardHeadId = reward == kRewardHeads.end() ? 0 : reward->second;
        const std::string text = Zorbit::FormatLevelJson(ShippedLevel(number, rewardHeadId));
        if (!WriteFile(dir / (LevelName(number) + ".json"), text)) return 1;
    }
    nlohmann::ordered_json lists;
    lists["lists"] = nlohmann::ordered_json::array(
        {nlohmann::ordered_json{{"name", "main"}, {"levels", names}}});
    nlohmann::ordered_json rewardFile;
    rewardFile["rewards"] = rewards;
    if (!WriteFile(dir / "lists.json", Zorbit::FormatLevelJson(lists))) return 1;
    if (!WriteFile(dir / "rewards.json", Zorbit::FormatLevelJson(rewardFile))) return 1;
    std::printf("wrote levels %d .. %d, lists.json and rewards.json to %s\n", kHandMade + 1,
                kShipped, dir.string().c_str());
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: level_gen --difficulty N --seed S [--name TEXT] [--reward HEADID] "
                 "[--out FILE]\n"
                 "       level_gen --shipped LEVELSDIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Zorbit::LevelRecipe recipe;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--shipped") {
            return WriteShipped(value);
        } else if (arg == "--difficulty") {
            recipe.Difficulty = std::atoi(value);
        } else if (arg == "--seed") {
            recipe.Seed = std::strtoull(value, nullptr, 10);
        } else if (arg == "--name") {
            recipe.Name = value;
        } else if (arg == "--reward") {
            recipe.RewardHeadId = std::atoi(value);
        } else if (arg == "--out") {
            out = value;
        } else {
            return Usage();
        }
    }
    if (argc < 2) return Usage();
    const std::string text = Zorbit::FormatLevelJson(Zorbit::GenerateLevel(recipe));
    if (out.empty()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    return WriteFile(out, text) ? 0 : 1;
}
