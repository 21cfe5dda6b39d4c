// The game's progress survives being killed. A child process (durability_child) plays levels
// with the autoplay bot on the real SQLite store in a data folder, journaling each write, and is
// killed with SIGKILL at a random moment; then again on the same folder, several rounds. After
// each kill the file as the kill left it must open, pass PRAGMA integrity_check, and hold
// exactly what the finished writes say (a write in flight may be there or not); the game's own
// store must open it as it is, without setting it aside.
//
// ZORBIT_DURABILITY_SEED picks another sequence of kill times (the seed is printed on failure).

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/reliability/ChildProcess.h"
#include "tests/game/reliability/DurabilityJournal.h"

namespace ReliabilityTest {
namespace {

using Engine::IKeyValueStore;
using Snapshot = std::map<std::string, IKeyValueStore::Value, std::less<>>;
using Clock = std::chrono::steady_clock;

bool Same(const IKeyValueStore::Value& a, const IKeyValueStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        // Bit for bit, so that a NaN equals itself; the store may lose a zero's sign only.
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0 || (*f == 0.0f && g == 0.0f);
    }
    return a == b;
}

std::string Show(const IKeyValueStore::Value* v) {
    if (!v) return "(absent)";
    if (const int* i = std::get_if<int>(v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(v)) return "float " + std::to_string(*f);
    return "string '" + std::get<std::string>(*v) + "'";
}

void Apply(Snapshot& state, const JournalWrite& w) {
    switch (w.op) {
        case JournalWrite::Op::Set: state.insert_or_assign(w.key, w.value); break;
        case JournalWrite::Op::Delete: state.erase(w.key); break;
        case JournalWrite::Op::DeleteAll: state.clear(); break;
    }
}

// The store file as a kill left it, read with SQLite alone: the integrity check's rows and
// every entry, decoded as the store's table lays them out.
struct RawRead {
    std::string error;
    std::vector<std::string> integrity;
    Snapshot entries;
};

RawRead ReadRaw(const std::filesystem::path& file) {
    RawRead out;
    sqlite3* db = nullptr;
    // Read-write, as the next start opens it: a journal left by the kill is replayed.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.error = "open: " + std::string(db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            out.integrity.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(s);
    s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, int_value, real_value, text_value FROM kv",
                                -1, &s, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(s);
        if (rc != SQLITE_ROW) break;
        const auto* key = static_cast<const char*>(sqlite3_column_blob(s, 0));
        std::string name(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_int(s, 1)) {
            case 1: out.entries[name] = sqlite3_column_int(s, 2); break;
            case 2:
                out.entries[name] = sqlite3_column_type(s, 3) == SQLITE_NULL
                                        ? std::numeric_limits<float>::quiet_NaN()
                                        : static_cast<float>(sqlite3_column_double(s, 3));
                break;
            default: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 4));
                out.entries[name] = std::string(
                    text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 4)));
            }
        }
    }
    if (rc != SQLITE_DONE) out.error = "select: " + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// Every key that `found` holds differently from `expected`; the key of `inFlight` may also hold
// what that write gave it.
std::vector<std::string> Differences(const Snapshot& expected, const Snapshot& found,
                                     const std::optional<JournalWrite>& inFlight) {
    Snapshot alternative = expected;
    if (inFlight) Apply(alternative, *inFlight);
    auto holds = [](const Snapshot& s, const std::string& key) -> const IKeyValueStore::Value* {
        auto it = s.find(key);
        return it == s.end() ? nullptr : &it->second;
    };
    auto agrees = [](const IKeyValueStore::Value* a, const IKeyValueStore::Value* b) {
        return a == b || (a && b && Same(*a, *b));
    };
    std::set<std::string> keys;
    for (const auto& [key, value] : expected) keys.insert(key);
    for (const auto& [key, value] : found) keys.insert(key);
    for (const auto& [key, value] : alternative) keys.insert(key);
    std::vector<std::string> differences;
    const bool wholeStoreInFlight = inFlight && inFlight->op == JournalWrite::Op::DeleteAll;
    const bool allGone = found.empty();
    for (const std::string& key : keys) {
        const IKeyValueStore::Value* want = holds(expected, key);
        const IKeyValueStore::Value* got = holds(found, key);
        if (agrees(want, got)) continue;
        if (wholeStoreInFlight
                ? allGone
                : (inFlight && inFlight->key == key && agrees(holds(alternative, key), got))) {
            continue;
        }
        differences.push_back(key + ": finished writes give " + Show(want) + ", the file holds " +
                              Show(got));
    }
    return differences;
}

class DurabilityTest : public ::testing::Test {
protected:
    // Starts the child on the data folder; its output goes to child.log there.
    pid_t StartChild(const std::filesystem::path& journal, unsigned seed) {
        return StartProgram(ZORBIT_DURABILITY_CHILD_PATH,
                            {dir.Path().string(), journal.string(), "200", std::to_string(seed)},
                            dir / "child.log");
    }

    // Waits until `until` or the child's end; true if it is still running.
    static bool RunningUntil(pid_t pid, Clock::time_point until, int& status) {
        while (Clock::now() < until) {
            if (waitpid(pid, &status, WNOHANG) == pid) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    StorageTest::TempDir dir;
};

TEST_F(DurabilityTest, KilledAtRandomMomentsTheStoreStaysSoundAndKeepsEveryFinishedWrite) {
    unsigned seed = std::random_device{}();
    if (const char* chosen = std::getenv("ZORBIT_DURABILITY_SEED")) {
        seed = static_cast<unsigned>(std::strtoul(chosen, nullptr, 10));
    }
    SCOPED_TRACE("ZORBIT_DURABILITY_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const std::filesystem::path file = dir / "progress.db";

    constexpr int kRounds = 6;
    Snapshot before;  // the file's entries when the round's child started
    int finishedWrites = 0;
    std::set<std::string> keysWritten;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::filesystem::path journal = dir / ("journal-" + std::to_string(round));
        const pid_t child = StartChild(journal, static_cast<unsigned>(random()));
        ASSERT_GT(child, 0);
        // Each third of the rounds kills at another moment: any time from the start (opening
        // the store included); in the first seconds of play; just after a level's end was
        // saved (the money and the next level are written together then).
        int status = 0;
        bool running = true;
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(90);
        auto waitFor = [&](const std::function<bool(const JournalReading&)>& seen) {
            while (running && Clock::now() < giveUp &&
                   !seen(Journal::Read(StorageTest::ReadBytes(journal)))) {
                running = RunningUntil(child, Clock::now() + std::chrono::milliseconds(10), status);
            }
        };
        int maxDelay = 2500;
        if (round % 3 == 1) {
            waitFor([](const JournalReading& r) { return !r.done.empty(); });
            maxDelay = 4000;
        } else if (round % 3 == 2) {
            waitFor([](const JournalReading& r) {
                return std::any_of(r.done.begin(), r.done.end(),
                                   [](const JournalWrite& w) { return w.key == "CURRENTLEVEL"; });
            });
            maxDelay = 300;
        }
        const auto delay =
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, maxDelay)(random));
        if (running) running = RunningUntil(child, Clock::now() + delay, status);
        if (running) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended before it was killed (status " << status << "):\n"
            << StorageTest::ReadBytes(dir / "child.log");

        const JournalReading reading = Journal::Read(StorageTest::ReadBytes(journal));
        Snapshot expected = before;
        for (const JournalWrite& w : reading.done) {
            Apply(expected, w);
            keysWritten.insert(w.key);
        }
        finishedWrites += static_cast<int>(reading.done.size());

        if (!std::filesystem::exists(file)) {
            // Killed before the store was made: nothing can have been written.
            ASSERT_TRUE(reading.done.empty());
            continue;
        }
        const RawRead raw = ReadRaw(file);
        ASSERT_EQ(raw.error, "");
        ASSERT_EQ(raw.integrity, std::vector<std::string>{"ok"});
        const std::vector<std::string> differences =
            Differences(expected, raw.entries, reading.inFlight);
        EXPECT_TRUE(differences.empty())
            << differences.size() << " keys differ after " << reading.done.size()
            << " finished writes, first: " << differences.front();

        // The game's own store takes the file as it is and reads the same entries.
        {
            Engine::LogCapture quiet;
            const auto store = Engine::SqliteKeyValueStore::Open(file);
            ASSERT_TRUE(store->IsPersistent());
            for (const auto& [key, value] : raw.entries) {
                const IKeyValueStore::Value* got = nullptr;
                IKeyValueStore::Value read;
                if (store->HasKey(key)) {
                    if (std::holds_alternative<int>(value)) read = store->GetInt(key, -1);
                    if (std::holds_alternative<float>(value)) read = store->GetFloat(key, -1.0f);
                    if (std::holds_alternative<std::string>(value)) read = store->GetString(key);
                    got = &read;
                }
                EXPECT_TRUE(got && Same(*got, value)) << key << " reads " << Show(got);
            }
        }
        for (const std::string& name : dir.Names()) {
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << " was set aside";
        }
        before = raw.entries;
    }
    // The kills fell in real play: progress and money were written and survived.
    EXPECT_GT(finishedWrites, 0);
    EXPECT_TRUE(keysWritten.count("MONEY")) << "no round got as far as collecting money";
    ASSERT_TRUE(before.count("CURRENTLEVEL"));
    EXPECT_GE(std::get<int>(before["CURRENTLEVEL"]), 1) << "levels were completed and kept";
}

}  // namespace
}  // namespace ReliabilityTest
