// Long runs of the game's own executable: level after level played by the autoplay bot
// (`zorbit --headless --autoplay N --seed S`), the real game flow with the store in memory.
//
// - Under the sanitizers: the executable of this build plays 300 levels in all, as four games
//   side by side of 75 levels each, every one with its own seed and its own fresh store in
//   memory. Each plays the whole shipped list and then goes round it again, fight level ends
//   and final tracks both, so every frame of the 300 levels runs under AddressSanitizer and
//   UndefinedBehaviorSanitizer in the sanitizer build. A report ends that game with a failure
//   (leaks are checked at its exit).
// - Memory: the optimised executable plays 300 levels in one game, and its resident memory after
//   level 300 must be within 5 % of what it was after level 50, when every kind of level, both
//   level ends and the adverts have long been seen: memory that still grows then grows with
//   every level. It is the optimised build because the sanitizer's allocator (its quarantine of
//   freed memory above all) would blur the figure. scripts/test builds it in build-bench before
//   the tests run; ZORBIT_SOAK_EXECUTABLE names another one. Without one the test is skipped and
//   says so.
//
// The resident memory is the child's VmRSS in /proc/<pid>/status, read as soon as the level's
// line is out, with the child stopped (SIGSTOP) for the read. ZORBIT_SOAK_SEED picks another
// run (the seed is printed on failure; the sanitizer games play it and the seeds after it).

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/reliability/ChildProcess.h"

namespace ReliabilityTest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Four games of 75 levels: a quarter of the wall time of one game of 300, on four cores.
constexpr int kSanitizedGames = 4;
constexpr int kLevelsPerSanitizedGame = 75;
constexpr int kMemoryLevels = 300;
constexpr int kSettledLevel = 50;
constexpr double kMaxGrowth = 0.05;
constexpr const char* kLevelLine = "autoplay: level ";

unsigned Seed() {
    if (const char* chosen = std::getenv("ZORBIT_SOAK_SEED")) {
        return static_cast<unsigned>(std::strtoul(chosen, nullptr, 10));
    }
    return 20261223u;
}

// VmRSS of a process in kB; -1 when it cannot be read.
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

struct Autoplay {
    int status = -1;
    std::string output;
    std::vector<std::string> levelLines;
    // Resident memory (kB) by the count of levels played when it was read.
    std::map<int, long> residentAfter;
    double wallSeconds = 0.0;
    bool timedOut = false;

    bool ExitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    int Unfinished() const {
        int count = 0;
        for (const std::string& line : levelLines) {
            if (line.find(" unfinished ") != std::string::npos) ++count;
        }
        return count;
    }
    // The last lines of the output, where a sanitizer report or the stuck level is.
    std::string Tail() const {
        constexpr std::size_t kBytes = 8000;
        return output.size() <= kBytes ? output : "..." + output.substr(output.size() - kBytes);
    }
};

std::vector<std::string> LevelLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        if (output.compare(start, std::char_traits<char>::length(kLevelLine), kLevelLine) == 0) {
            lines.push_back(output.substr(start, end - start));
        }
    }
    return lines;
}

// A game started: `program` playing `levels` levels with `seed`, its output in `log`.
struct Game {
    pid_t pid = -1;
    fs::path log;
    Clock::time_point start;
};

Game Start(const std::string& program, int levels, unsigned seed, const fs::path& log) {
    Game game;
    game.log = log;
    game.start = Clock::now();
    game.pid = StartProgram(
        program,
        {"--headless", "--autoplay", std::to_string(levels), "--seed", std::to_string(seed)}, log);
    return game;
}

// Waits for the game to end and reads its resident memory once the level count of each of
// `sampleAfter` has been reported. Gives up (SIGKILL) `limit` after its start.
Autoplay Finish(const Game& game, const std::set<int>& sampleAfter, std::chrono::minutes limit) {
    const pid_t pid = game.pid;
    Autoplay run;
    if (pid <= 0) return run;
    std::set<int> pending = sampleAfter;
    while (waitpid(pid, &run.status, WNOHANG) == 0) {
        if (Clock::now() - game.start > limit) {
            kill(pid, SIGKILL);
            waitpid(pid, &run.status, 0);
            run.timedOut = true;
            break;
        }
        if (!pending.empty()) {
            const int played =
                static_cast<int>(LevelLines(StorageTest::ReadBytes(game.log)).size());
            if (played >= *pending.begin()) {
                kill(pid, SIGSTOP);
                run.residentAfter[played] = ResidentKilobytes(pid);
                kill(pid, SIGCONT);
                while (!pending.empty() && *pending.begin() <= played)
                    pending.erase(pending.begin());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - game.start).count();
    run.output = StorageTest::ReadBytes(game.log);
    run.levelLines = LevelLines(run.output);
    return run;
}

void ExpectEveryLevelPlayed(const Autoplay& run, int levels) {
    ASSERT_FALSE(run.timedOut) << "given up after " << run.wallSeconds << " s:\n" << run.Tail();
    ASSERT_TRUE(run.ExitedCleanly()) << "the game ended with status " << run.status << " after "
                                     << run.levelLines.size() << " levels:\n"
                                     << run.Tail();
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.Tail();
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.Tail();
    EXPECT_EQ(run.levelLines.size(), static_cast<std::size_t>(levels)) << run.Tail();
    EXPECT_EQ(run.Unfinished(), 0) << run.Tail();
}

TEST(SoakTest, ThreeHundredLevelsTripNoSanitizer) {
    StorageTest::TempDir dir;
    std::vector<Game> games;
    for (int g = 0; g < kSanitizedGames; ++g) {
        games.push_back(Start(ZORBIT_EXECUTABLE_PATH, kLevelsPerSanitizedGame,
                              Seed() + static_cast<unsigned>(g),
                              dir / ("game" + std::to_string(g) + ".log")));
    }
    int played = 0;
    for (int g = 0; g < kSanitizedGames; ++g) {
        SCOPED_TRACE("ZORBIT_SOAK_SEED=" + std::to_string(Seed()) + ", game " + std::to_string(g) +
                     " (seed " + std::to_string(Seed() + g) + ")");
        const Autoplay run =
            Finish(games[static_cast<std::size_t>(g)], {}, std::chrono::minutes(40));
        ExpectEveryLevelPlayed(run, kLevelsPerSanitizedGame);
        bool fight = false, finalTrack = false;
        for (const std::string& line : run.levelLines) {
            fight = fight || line.find(" fight ") != std::string::npos;
            finalTrack = finalTrack || line.find(" final-track ") != std::string::npos;
        }
        EXPECT_TRUE(fight && finalTrack) << "both level ends are played:\n" << run.Tail();
        played += static_cast<int>(run.levelLines.size());
        std::cout << "soak: game " << g << ": " << run.levelLines.size() << " levels in "
                  << run.wallSeconds << " s wall time in this build\n";
    }
    EXPECT_EQ(played, kSanitizedGames * kLevelsPerSanitizedGame);
}

TEST(SoakTest, ResidentMemoryAfterThreeHundredLevelsIsWithinFivePercentOfLevelFifty) {
    std::string program = ZORBIT_SOAK_EXECUTABLE;
    if (const char* chosen = std::getenv("ZORBIT_SOAK_EXECUTABLE")) program = chosen;
    if (!fs::is_regular_file(program)) {
        GTEST_SKIP() << "no optimised zorbit at " << program
                     << " (scripts/test builds it; ZORBIT_SOAK_EXECUTABLE names another)";
    }
    SCOPED_TRACE("ZORBIT_SOAK_SEED=" + std::to_string(Seed()));
    StorageTest::TempDir dir;
    // One level more than measured, so that level 300's figure is read during play, not while
    // the game is shutting down.
    // Read every 50 levels for the curve printed; the figures compared are the first and last.
    std::set<int> sampleAfter;
    for (int level = kSettledLevel; level <= kMemoryLevels; level += kSettledLevel) {
        sampleAfter.insert(level);
    }
    const Autoplay run = Finish(Start(program, kMemoryLevels + 1, Seed(), dir / "game.log"),
                                sampleAfter, std::chrono::minutes(40));
    ExpectEveryLevelPlayed(run, kMemoryLevels + 1);

    ASSERT_EQ(run.residentAfter.size(), sampleAfter.size()) << "the memory was not read each time";
    std::string curve;
    for (const auto& [level, kilobytes] : run.residentAfter) {
        curve += " " + std::to_string(kilobytes) + " kB after level " + std::to_string(level) + ";";
    }
    const auto [settledAt, settled] = *run.residentAfter.begin();
    const auto [lastAt, last] = *run.residentAfter.rbegin();
    ASSERT_GT(settled, 0) << "no VmRSS in /proc/<pid>/status";
    // A read may land a little after its level when the machine is busy; it is never before it.
    EXPECT_LT(settledAt, kSettledLevel + 5);
    EXPECT_LT(lastAt, kMemoryLevels + 1);
    EXPECT_LE(static_cast<double>(last), static_cast<double>(settled) * (1.0 + kMaxGrowth))
        << "resident memory grew by more than " << kMaxGrowth * 100 << " %:" << curve;
    std::cout << "soak: " << run.levelLines.size() << " levels in " << run.wallSeconds
              << " s wall time (" << program << "); resident" << curve << "\n";
}

}  // namespace
}  // namespace ReliabilityTest
