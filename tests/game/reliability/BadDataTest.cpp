// The game meets bad data as it ships: the real `zorbit` executable plays a level
// (`--headless --autoplay 1 --data-dir DIR`) on a data folder holding a player's progress and
// one thing broken in it, or on a copy of the content with one file cut short. Each case gets
// its own outcome (defaults with a warning, or a clear error naming the file) and the player's
// progress is never lost: the run carries on from it, or leaves it untouched.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/content/ContentFiles.h"
#include "game/content/GameContent.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/reliability/ChildProcess.h"

namespace ReliabilityTest {
namespace {

namespace fs = std::filesystem;
using StorageTest::ReadBytes;
using StorageTest::WriteBytes;

struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr together

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// Runs the game's executable with `args`; `contentDir`, when set, is the content it reads.
GameRun RunGame(const std::vector<std::string>& args, const fs::path& log,
                const fs::path& contentDir = {}) {
    std::error_code ignored;
    fs::remove(log, ignored);
    std::vector<std::pair<std::string, std::string>> env;
    if (!contentDir.empty()) env.emplace_back("ZORBIT_CONTENT_DIR", contentDir.string());
    const pid_t pid = StartProgram(ZORBIT_EXECUTABLE_PATH, args, log, env);
    GameRun run;
    waitpid(pid, &run.status, 0);
    run.output = ReadBytes(log);
    return run;
}

// Warning lines of a run's output that name `what`.
int WarningsNaming(const std::string& output, std::string_view what) {
    int count = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(output.data() + start, end - start);
        if (line.rfind("[warning]", 0) == 0 && line.find(what) != std::string_view::npos) ++count;
    }
    return count;
}

// A player's progress some levels in: what every case starts from.
const char* const kRewarded = R"({"Ids":[13]})";
const char* const kPrices = R"({"D":{"keyData":[15],"valueData":[2]}})";
const char* const kUpgrades = R"({"D":{"keyData":[13],"valueData":[1]}})";
constexpr int kLevel = 2;
// Less than any upgrade the menu offers (range 250 at level 3, rate 120), so the bot buys none
// and every stored figure is the player's own until the level pays.
constexpr int kMoney = 60;

void WriteProgress(Engine::IKeyValueStore& store) {
    store.SetInt("CURRENTLEVEL", kLevel);
    store.SetInt("MONEY", kMoney);
    store.SetFloat("SOUNDLEVEL", 0.25f);
    store.SetInt("FIREDISTANCELEVEL", 3);
    store.SetString("REWARDEDHEADS", kRewarded);
    store.SetString("REWARDHEADSPRICES", kPrices);
    store.SetString("HEADSUPGRADES", kUpgrades);
}

class BadDataFixture {
protected:
    fs::path Store() const { return dir / "progress.db"; }
    fs::path Log() const { return dir / "game.log"; }

    void SaveProgress(const std::function<void(Engine::IKeyValueStore&)>& more = {}) {
        const auto store = StorageTest::OpenQuietly(Store());
        WriteProgress(*store);
        if (more) more(*store);
        store->Checkpoint();
    }
    GameRun PlayOneLevel(const fs::path& contentDir = {}) {
        return RunGame(
            {"--headless", "--autoplay", "1", "--seed", "7", "--data-dir", dir.Path().string()},
            Log(), contentDir);
    }
    // Asserts that the progress saved before the run is still there, carried on by a level.
    void ExpectProgressCarriedOn(const std::vector<std::string>& damagedKeys = {}) {
        const auto store = StorageTest::OpenQuietly(Store());
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_GE(store->GetInt("CURRENTLEVEL"), kLevel);
        EXPECT_GT(store->GetInt("MONEY"), kMoney) << "the level's coins are added to the savings";
        EXPECT_EQ(store->GetFloat("SOUNDLEVEL"), 0.25f);
        EXPECT_EQ(store->GetInt("FIREDISTANCELEVEL"), 3);
        const std::pair<const char*, const char*> texts[] = {{"REWARDEDHEADS", kRewarded},
                                                             {"REWARDHEADSPRICES", kPrices},
                                                             {"HEADSUPGRADES", kUpgrades}};
        for (const auto& [key, text] : texts) {
            if (std::find(damagedKeys.begin(), damagedKeys.end(), key) != damagedKeys.end())
                continue;
            EXPECT_EQ(store->GetString(key), text) << key;
        }
    }

    StorageTest::TempDir dir;
};

// --- The save file is garbage -------------------------------------------------------------

struct GarbageCase {
    const char* name;
    std::function<std::string(std::mt19937&)> bytes;
    friend void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }
};

std::string Noise(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

class GarbageSaveFile : public BadDataFixture, public testing::TestWithParam<GarbageCase> {};

TEST_P(GarbageSaveFile, IsKeptAsideByteForByteAndTheGameStartsAFreshSave) {
    std::mt19937 random(11);
    const std::string garbage = GetParam().bytes(random);
    WriteBytes(Store(), garbage);

    const GameRun run = PlayOneLevel();
    ASSERT_TRUE(run.Exited(0)) << run.output;
    EXPECT_NE(run.output.find("progress.db' was unusable"), std::string::npos) << run.output;

    std::vector<std::string> kept;
    for (const std::string& name : dir.Names()) {
        if (name.rfind("progress.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
            kept.push_back(name);
        }
    }
    ASSERT_EQ(kept.size(), 1u) << testing::PrintToString(dir.Names());
    EXPECT_EQ(ReadBytes(dir / kept.front()), garbage) << "the damaged save is kept as it was";

    // The fresh save starts from the first-start values and holds the level just played.
    const auto store = StorageTest::OpenQuietly(Store());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->HasKey("CURRENTLEVEL"));
    EXPECT_GT(store->GetInt("MONEY"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, GarbageSaveFile,
    testing::Values(GarbageCase{"RandomBytes", [](std::mt19937& r) { return Noise(r, 8192); }},
                    GarbageCase{"DatabaseHeaderThenNoise",
                                [](std::mt19937& r) {
                                    return std::string("SQLite format 3", 16) + Noise(r, 4080);
                                }},
                    GarbageCase{"SaveCutInHalf",
                                [](std::mt19937&) {
                                    StorageTest::TempDir scratch;
                                    {
                                        const auto store =
                                            StorageTest::OpenQuietly(scratch / "full.db");
                                        WriteProgress(*store);
                                        for (int i = 0; i < 200; ++i) {
                                            store->SetString("FILLER" + std::to_string(i),
                                                             std::string(100, 'x'));
                                        }
                                        store->Checkpoint();
                                    }
                                    const std::string whole = ReadBytes(scratch / "full.db");
                                    return whole.substr(0, whole.size() / 2);
                                }}),
    [](const testing::TestParamInfo<GarbageCase>& row) { return std::string(row.param.name); });

// --- A stored JSON text is damaged --------------------------------------------------------

struct DamagedTextCase {
    const char* name;
    const char* key;
    std::string text;
    // A level reads this text (the level end's reward heads, the evolutions the crowd starts
    // with); the advert prices are read by the shop only, so a level leaves them unread.
    bool readByALevel = true;
    friend void PrintTo(const DamagedTextCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedStoredText : public BadDataFixture, public testing::TestWithParam<DamagedTextCase> {};

TEST_P(DamagedStoredText, ReadsAsEmptyWithOneWarningAndEverythingElseIsKept) {
    const DamagedTextCase& c = GetParam();
    SaveProgress([&c](Engine::IKeyValueStore& store) { store.SetString(c.key, c.text); });

    const GameRun run = PlayOneLevel();
    ASSERT_TRUE(run.Exited(0)) << run.output;
    EXPECT_EQ(WarningsNaming(run.output, c.key), c.readByALevel ? 1 : 0) << run.output;
    ExpectProgressCarriedOn({c.key});

    // The damaged text is left as it was until the collection is next written, and then
    // replaced by a whole text of the stored form; a text nobody read is never written.
    const auto store = StorageTest::OpenQuietly(Store());
    const std::string after = store->GetString(c.key);
    if (!c.readByALevel) {
        EXPECT_EQ(after, c.text);
    }
    if (after != c.text) {
        const nlohmann::json parsed = nlohmann::json::parse(after, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << c.key << " was replaced by " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, DamagedStoredText,
    testing::Values(
        DamagedTextCase{"RewardedHeadsCutShort", "REWARDEDHEADS", R"({"Ids":[13,1)"},
        DamagedTextCase{"RewardedHeadsNotNumbers", "REWARDEDHEADS", R"({"Ids":["x",null]})"},
        DamagedTextCase{"PricesCutShort", "REWARDHEADSPRICES", R"({"D":{"keyData":[15],"val)",
                        false},
        DamagedTextCase{"PricesListsOfDifferentLengths", "REWARDHEADSPRICES",
                        R"({"D":{"keyData":[15,16],"valueData":[2]}})", false},
        DamagedTextCase{"UpgradesBinary", "HEADSUPGRADES", std::string("\xff\x00\x01{", 4)},
        DamagedTextCase{"UpgradesWrongShape", "HEADSUPGRADES", R"([1,2,3])"}),
    [](const testing::TestParamInfo<DamagedTextCase>& row) { return std::string(row.param.name); });

// --- The remote config is malformed -------------------------------------------------------

struct RemoteConfigCase {
    const char* name;
    std::string text;
    const char* warning;  // a fragment of the warning line
    friend void PrintTo(const RemoteConfigCase& c, std::ostream* os) { *os << c.name; }
};

class MalformedRemoteConfig : public BadDataFixture,
                              public testing::TestWithParam<RemoteConfigCase> {};

TEST_P(MalformedRemoteConfig, LeavesTheBuiltInTuningWithAWarningNamingTheFile) {
    const RemoteConfigCase& c = GetParam();
    SaveProgress();
    WriteBytes(dir / "remote-config.json", c.text);

    const GameRun run = PlayOneLevel();
    ASSERT_TRUE(run.Exited(0)) << run.output;
    EXPECT_NE(run.output.find(c.warning), std::string::npos) << run.output;
    ExpectProgressCarriedOn();
    EXPECT_EQ(ReadBytes(dir / "remote-config.json"), c.text) << "the game never rewrites it";
}

INSTANTIATE_TEST_SUITE_P(
    Reliability, MalformedRemoteConfig,
    testing::Values(
        RemoteConfigCase{"NotJson", "{\"S_LEVELEND_FIGHT_LEVELS\": \"1,2", "is not valid JSON"},
        RemoteConfigCase{"NotAnObject", "[1, 2, 3]", "remote-config.json"},
        RemoteConfigCase{"BadValues",
                         R"({"S_LEVELEND_FIGHT_LEVELS": "1,x", "S_RV_LEVELS_HEADS": "3:",
                             "F_SPEED_MAX": "fast", "I_INTERSTITIAL_TIMER": {"a": 1}})",
                         "S_LEVELEND_FIGHT_LEVELS"}),
    [](const testing::TestParamInfo<RemoteConfigCase>& row) {
        return std::string(row.param.name);
    });

// --- A content file is cut short ----------------------------------------------------------

// Copies the shipped content into `into`; the relative path of every file, sorted.
std::vector<std::string> CopyContent(const fs::path& into) {
    const fs::path root = Zorbit::FindContentRoot();
    fs::copy(root, into, fs::copy_options::recursive);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(into)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), into).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class TruncatedContent : public BadDataFixture, public testing::Test {};

TEST_F(TruncatedContent, EveryFileCutShortIsAProblemNamingThatFile) {
    const fs::path copy = dir / "content";
    const std::vector<std::string> files = CopyContent(copy);
    ASSERT_GT(files.size(), 20u);
    std::vector<std::string> levels;
    std::copy_if(files.begin(), files.end(), std::back_inserter(levels),
                 [](const std::string& f) { return f.rfind("levels/level", 0) == 0; });
    ASSERT_GE(levels.size(), 3u);
    const std::string sample[] = {levels.front(), levels[levels.size() / 2], levels.back()};
    for (const std::string& file : files) {
        // The level files share one reader: the first, a middle and the last one stand for all.
        if (file.rfind("levels/level", 0) == 0 &&
            std::count(std::begin(sample), std::end(sample), file) == 0) {
            continue;
        }
        SCOPED_TRACE(file);
        const std::string whole = ReadBytes(copy / file);
        // Cut mid-way, as a copy or download broken off would leave it.
        WriteBytes(copy / file, whole.substr(0, whole.size() / 2));
        Engine::LogCapture quiet;
        const Zorbit::GameContent content = Zorbit::LoadGameContent(Zorbit::ContentFiles(copy));
        ASSERT_FALSE(content.Problems.empty()) << "a file cut in half was accepted";
        EXPECT_TRUE(
            std::any_of(content.Problems.begin(), content.Problems.end(),
                        [&file](const Zorbit::ContentProblem& p) { return p.File == file; }))
            << "first problem: " << content.Problems.front().ToString();
        WriteBytes(copy / file, whole);
    }
}

TEST_F(TruncatedContent, StopsTheGameWithTheFileNamedAndLeavesTheSaveUntouched) {
    SaveProgress();
    const std::string saved = ReadBytes(Store());
    const fs::path copy = dir / "content";
    CopyContent(copy);
    const std::string level = ReadBytes(copy / "levels/level03.json");
    WriteBytes(copy / "levels/level03.json", level.substr(0, level.size() / 3));

    const GameRun run = PlayOneLevel(copy);
    EXPECT_TRUE(run.Exited(1)) << run.output;
    EXPECT_NE(run.output.find("levels/level03.json"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("autoplay: level"), std::string::npos) << "no level was played";
    EXPECT_EQ(ReadBytes(Store()), saved);
}

}  // namespace
}  // namespace ReliabilityTest
