// The game's own executable plays thirty levels with the autoplay bot from a fresh data folder
// (`zorbit --headless --autoplay 30 --data-dir D`), as a tester would start it: a line per level,
// round the shipped list and on past its end, the fights where the default tuning puts them,
// and saves that add up afterwards (the level counter, the money as the levels' gains less the
// upgrades the bot bought between them, each reward head once).

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentFiles.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/reliability/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct Line {
    int level = -1;
    std::string end;
    std::string result;
    int coins = 0;
};

std::vector<Line> LevelLines(const std::string& output) {
    static const std::regex kLine(R"(^autoplay: level (\d+) (\S+) (\S+) .* coins (\d+) progress )");
    std::vector<Line> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, kLine)) continue;
        lines.push_back({std::stoi(m[1]), m[2], m[3], std::stoi(m[4])});
    }
    return lines;
}

// What the first `count` purchases of an upgrade cost (a level past the table costs the last
// record's price).
int PaidFor(const nlohmann::json& table, int count) {
    int paid = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t record =
            std::min<std::size_t>(static_cast<std::size_t>(i), table.size() - 1);
        paid += table[record]["Price"].get<int>();
    }
    return paid;
}

TEST(AutoplayRun, ThirtyLevelsFromAFreshFolderLeaveSavesThatAddUp) {
    StorageTest::TempDir dir;
    const fs::path log = dir / "autoplay.log";
    const pid_t pid = ReliabilityTest::StartProgram(
        ZORBIT_EXECUTABLE_PATH,
        {"--headless", "--autoplay", "30", "--seed", "1", "--data-dir", dir.Path().string()}, log);
    int status = -1;
    waitpid(pid, &status, 0);
    const std::string output = StorageTest::ReadBytes(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    const std::vector<Line> lines = LevelLines(output);
    ASSERT_EQ(lines.size(), 30u) << output;
    std::set<int> fights;
    int gained = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, static_cast<int>(i)) << output;
        EXPECT_EQ(lines[i].result, "complete") << "level " << i << "\n" << output;
        if (lines[i].end == "fight") fights.insert(lines[i].level);
        gained += lines[i].coins;
    }
    for (int fight : {6, 11, 18, 22}) EXPECT_TRUE(fights.count(fight)) << fight << "\n" << output;

    const auto store = StorageTest::OpenQuietly(dir / "progress.db");
    EXPECT_EQ(store->GetInt("CURRENTLEVEL"), 30);
    std::ifstream upgradesFile(Zorbit::FindContentRoot() / "config/UpgradesStorageConfig.json");
    const nlohmann::json upgrades = nlohmann::json::parse(upgradesFile);
    const int spent = PaidFor(upgrades["Distance"], store->GetInt("FIREDISTANCELEVEL")) +
                      PaidFor(upgrades["Rate"], store->GetInt("FIRERATELEVEL"));
    EXPECT_GT(spent, 0) << "the bot bought no upgrade in thirty levels";
    EXPECT_EQ(store->GetInt("MONEY"), gained - spent)
        << "gained " << gained << ", spent " << spent << " on upgrades";

    const nlohmann::json rewarded = nlohmann::json::parse(store->GetString("REWARDEDHEADS"));
    std::ifstream headsFile(Zorbit::FindContentRoot() / "heads.json");
    const nlohmann::json heads = nlohmann::json::parse(headsFile);
    std::set<int> known;
    for (const nlohmann::json& head : heads["heads"]) {
        known.insert(head["id"].get<int>());
    }
    std::set<int> seen;
    for (const nlohmann::json& id : rewarded["Ids"]) {
        EXPECT_TRUE(seen.insert(id.get<int>()).second) << "reward head " << id << " twice";
        EXPECT_TRUE(known.count(id.get<int>())) << "reward head " << id << " is no head";
    }
    EXPECT_FALSE(seen.empty()) << "no reward head was taken in thirty levels";
}

}  // namespace
