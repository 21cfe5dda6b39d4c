// The real `zorbit` executable started in a window (Mesa's offscreen GL, no display): its
// start-up opens the window while the content, the font, the sprite atlas and the saves are made
// on workers. The run plays on the saves it found, and with ZORBIT_STARTUP_TIMES prints its
// steps and the line scripts/bench reads; content with a problem still stops it cleanly, saves
// untouched. CTest label: render.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/storage/SqliteKeyValueStore.h"
#include "game/content/ContentFiles.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/reliability/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string output;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

class WindowedStartup : public ::testing::Test {
protected:
    void SetUp() override {
        const auto store = StorageTest::OpenQuietly(dir / "progress.db");
        store->SetInt("CURRENTLEVEL", 3);
        store->SetInt("MONEY", 70);
        store->Checkpoint();
    }
    GameRun Start(const fs::path& contentDir = {}) {
        std::vector<std::pair<std::string, std::string>> env = {{"SDL_VIDEODRIVER", "offscreen"},
                                                                {"SDL_AUDIODRIVER", "dummy"},
                                                                {"ZORBIT_STARTUP_TIMES", "1"}};
        if (!contentDir.empty()) env.emplace_back("ZORBIT_CONTENT_DIR", contentDir.string());
        const fs::path log = dir / "run.log";
        const pid_t pid = ReliabilityTest::StartProgram(
            ZORBIT_EXECUTABLE_PATH,
            {"--window", "270x480", "--frames", "20", "--data-dir", dir.Path().string()}, log, env);
        GameRun run;
        waitpid(pid, &run.status, 0);
        run.output = StorageTest::ReadBytes(log);
        return run;
    }
    int StoredLevel() const {
        return StorageTest::OpenQuietly(dir / "progress.db")->GetInt("CURRENTLEVEL");
    }

    StorageTest::TempDir dir;
};

TEST_F(WindowedStartup, PlaysOnTheSavesItOpenedBesideTheWindowAndReportsItsSteps) {
    const GameRun run = Start();
    ASSERT_TRUE(run.Exited(0)) << run.output;
    EXPECT_NE(run.output.find("state MainMenu, level index 3, money 70"), std::string::npos)
        << run.output;
    for (const char* step : {"window and GL context", "waited for the workers", "services started",
                             "first frame presented"}) {
        EXPECT_NE(run.output.find(step), std::string::npos) << step;
    }
    // The line scripts/bench_table.py reads.
    EXPECT_TRUE(std::regex_search(
        run.output,
        std::regex("first frame presented at ([0-9.]+), main menu interactive at ([0-9.]+)")))
        << run.output;
}

TEST_F(WindowedStartup, ContentWithAProblemStopsTheRunAndLeavesTheSavesAlone) {
    const fs::path content = dir / "content";
    fs::copy(Zorbit::FindContentRoot(), content, fs::copy_options::recursive);
    StorageTest::WriteBytes(content / "levels" / "rewards.json", "{\"rewards\": [100,");

    const GameRun run = Start(content);
    EXPECT_TRUE(run.Exited(1)) << run.output;
    EXPECT_NE(run.output.find("levels/rewards.json"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("first frame presented"), std::string::npos) << "nothing is shown";
    EXPECT_EQ(StoredLevel(), 3);
}

}  // namespace
